<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Terminé en %1 avec %2 coups.</translation>
    </message>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>Les meilleurs temps n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Le fichier des meilleurs temps %1 est illisible&#xa0;: aucun temps ne sera enregistré tant qu’il n’aura pas été réparé ou supprimé. Il reste tel quel.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>Les meilleurs temps n’ont pas pu être effacés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Donne du jour du %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Classique 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Moyen 4 × 4</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>&amp;Grand 6 × 4</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>&amp;Très grand 6 × 6</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 secondes</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>Impossible de lire %1&#xa0;: les résultats contre l’ordinateur ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>Les résultats contre l’ordinateur n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Donne du jour du %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unexpected error.</source>
        <translation>Erreur inattendue.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Impossible de suivre le lien %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Trop de liens pour %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Impossible de créer un fichier à côté de %1</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Impossible de définir les droits de %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>Impossible d’écrire %1 sur le disque</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Impossible de nommer la nouvelle version de %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Impossible de remplacer %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Impossible d’écrire sur le disque le dossier de %1</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>Impossible d’examiner %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Ce n’est pas un fichier ordinaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Trop volumineux pour être réécrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Fichier en lecture seule %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Pas assez de mémoire pour réécrire %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Le record de Velturine 1.0 est détenu par
%1 en %2 secondes.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Nouveau record&#xa0;: %1 secondes.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Mes images</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Image %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Montagnes en automne</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Loriquet</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Chat tigré</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Barques à rames</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Sortie dans l’espace</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Coccinelle</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Deux épagneuls</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Harfang des neiges</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Tasse de café</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Rose rouge</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Vagues sur le sable</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zèbre</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Canard en plastique</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Poisson-clown</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Gobelets en carton</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Koala</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Bétonnière</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Feuille d’érable</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Champignon</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Parachutiste</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Torrent de montagne</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Herbe des dunes</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Éléphant</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Renard</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Voiture rouge</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Figue</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violon</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Souci</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>La Terre</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Jonque</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Hippocampe</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Fleur jaune</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Orque</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>Jonquille</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Chameau</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Pissenlits</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Gorille</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompette</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Pétunia</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Montgolfière</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Pinceaux</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Fraise</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Paon</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Toucan</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Collines au coucher du soleil</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Grenouille</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Manchot</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pélican</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Coq</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Colvert</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Poisson-papillon</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Sauterelle</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Iguane</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Dauphin</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Otarie</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Ours brun</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Vache</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Mouton</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Girafe</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Cochon</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Écureuil</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangourou</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Cerises</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Raisin</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Citron</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Tranches d’orange</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Tranche de citron vert</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Grenade</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Abricot</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Pomme cannelle</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Avocat</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Brocoli</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Piment</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Maïs</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Oignon</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Gingembre</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Noix</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Façade incurvée</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Panneaux solaires</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Falaise rocheuse</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Pont de nuit</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Phare</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Seau en bois</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Moulin à vent</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Galets</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Champ de maïs</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Ours polaire</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Poisson rouge</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Taj Mahal</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Grue couronnée</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Abeille</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Élan</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Pintade</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Rhinocéros</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Tartelette de Noël</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Dinde rôtie</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Ramboutans</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Pudding de Noël</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Cèpes</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Tranches d’agrumes</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Aliments</translation>
    </message>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Impossible de lire les images de la série</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>Le dossier %1 doit contenir au moins %2 images</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL for a language written from right to left, LTR for any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’enregistrer %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>v. 1.0</source>
        <extracomment>The game&apos;s version, beside its name.</extracomment>
        <translation>v. 1.0</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>D’autres thèmes arrivent…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Notre jardinier, toujours en fleur</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Dernière mise à jour  09/01/00</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velturine::BestTimesDialog</name>
    <message>
        <source>Rank</source>
        <extracomment>The Best Times table&apos;s column headers.</extracomment>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Parties commencées&#xa0;: %1     Terminées&#xa0;: %2     Abandonnées&#xa0;: %3
Temps de jeu&#xa0;: %4     Temps moyen&#xa0;: %5     Minimum de coups&#xa0;: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Plateau&#xa0;:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Aucun temps pour l’instant</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Réinitialiser…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Réinitialiser les meilleurs temps</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>Effacer les meilleurs temps et les statistiques du plateau «&#xa0;%1&#xa0;»&#xa0;? Le record est conservé.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Erreurs en moyenne&#xa0;: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>Ce n’est pas une paire</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Paire trouvée</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Paire trouvée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Terminé en %1 avec %2 coups. Nouveau record&#xa0;: %3 secondes</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Terminé en %1 avec %2 coups</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, cadre</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>face visible</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>face visible&#xa0;: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>trouvée</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>trouvée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>Pause

Appuyez sur P ou cliquez pour reprendre</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>couverte</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Contre l’ordinateur</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Nulles</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Dix dernières</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Dossier des images</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Votre dossier d’images se trouve ici&#xa0;:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>Le bureau n’a pas pu ouvrir votre dossier d’images. Il se trouve ici&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Les images posées directement dans ce dossier se jouent sous le nom «&#xa0;Mes images&#xa0;»&#xa0;; chaque dossier créé à l’intérieur forme une série à part. Une série demande au moins %n image, de n’importe quelle taille.</numerusform>
            <numerusform>Les images posées directement dans ce dossier se jouent sous le nom «&#xa0;Mes images&#xa0;»&#xa0;; chaque dossier créé à l’intérieur forme une série à part. Une série demande au moins %n images, de n’importe quelle taille.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velturine::InputDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Meilleurs &amp;temps…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Temps écoulé&#xa0;:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Meilleurs t&amp;emps…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Jeu au &amp;clavier</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Réduire les clignotements</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (au moins %2 images nécessaires)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Trop peu d’images de «&#xa0;%1&#xa0;» sont lisibles pour ce plateau. La partie continue avec les Photos.</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (trop grand pour cet écran)</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>Apparence &amp;moderne</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>P&amp;lein écran</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>&amp;Donne du jour</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>Donne par c&amp;ode…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Donne par code</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>Le code d’un jour, par exemple %1&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas le code d’une donne du jour sur un plateau proposé ici.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 coup</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 erreur</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n erreur</numerusform>
            <numerusform>%n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>mémoire parfaite %1</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <extracomment>After a game: its turns (%1), the perfect-memory average (%2) and its slips (%3).</extracomment>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>velturine::MessageDialog</name>
    <message>
        <source>Information</source>
        <extracomment>The caption of the information box.</extracomment>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velturine::NamesDialog</name>
    <message>
        <source>Names</source>
        <extracomment>The caption of the dialog that names the players (Game, Players, Names...).</extracomment>
        <translation>Noms</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Joueur &amp;1&#xa0;:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Joueur &amp;2&#xa0;:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Joueur &amp;3&#xa0;:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Joueur &amp;4&#xa0;:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (au moins %2 images nécessaires)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Ce dossier doit contenir au moins %1 images</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Ouvrir le dossier d’images</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (comptage des images…)</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>&amp;Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Retirer ce dossier</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Un joueur</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Deux joueurs</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Trois joueurs</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Quatre joueurs</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Contre l’ordinateur&#xa0;: &amp;Facile</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Contre l’ordinateur&#xa0;: &amp;Moyen</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Contre l’ordinateur&#xa0;: D&amp;ifficile</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Noms…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Tableau des scores</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, à jouer</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Au tour de l’ordinateur</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>Au tour de %1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 a trouvé une paire</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Égalité&#xa0;: %1, %n paire chacun.</numerusform>
            <numerusform>Égalité&#xa0;: %1, %n paires chacun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Égalité&#xa0;: %1, %n paire chacun.</numerusform>
            <numerusform>Égalité&#xa0;: %1, %n paires chacun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 gagne avec %n paire.</numerusform>
            <numerusform>%1 gagne avec %n paires.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 gagne avec %n paire.</numerusform>
            <numerusform>%1 gagne avec %n paires.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The result box: after the winner, each other player&apos;s name (%1) and pairs (%2, &quot;2 pairs&quot;).</extracomment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>velturine::TimesChart</name>
    <message>
        <source>Recent finishing times</source>
        <extracomment>The chart&apos;s name for a screen reader, as it shows times or slips.</extracomment>
        <translation>Temps des dernières parties</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Aucune partie terminée pour l’instant</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Les %1 derniers temps, meilleur %2, dernier %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Erreurs récentes</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Erreurs des %1 dernières parties, minimum %2, dernière %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Partie %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Partie %1 sur %2&#xa0;: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1&#xa0;: de %2 à %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>meilleur %1 · moyenne %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Fort</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Doux</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
</context>
</TS>
