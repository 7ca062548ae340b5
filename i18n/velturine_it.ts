<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>Non è stato possibile salvare i migliori tempi: %1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Completato in %1 con %2 mosse.</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Il file dei migliori tempi %1 non si può leggere, quindi nessun tempo verrà salvato finché non sarà riparato o rimosso. Il file resta com’è.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>Non è stato possibile cancellare i migliori tempi: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Partita del giorno %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Classico 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Medio 4 × 4</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>&amp;Grande 6 × 4</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>&amp;Enorme 6 × 6</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 secondi</translation>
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
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>Impossibile leggere %1: i risultati contro il computer non vengono salvati.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>Impossibile salvare i risultati contro il computer: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Partita del giorno %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Impossibile seguire il collegamento %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Troppi collegamenti in %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Impossibile creare un file accanto a %1</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Impossibile impostare i permessi di %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>Impossibile scrivere %1 sul disco</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Impossibile dare un nome alla nuova versione di %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Impossibile sostituire %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Impossibile scrivere sul disco la cartella di %1</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>Impossibile esaminare %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Non è un file normale: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Troppo grande da riscrivere: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>File di sola lettura %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Memoria insufficiente per riscrivere %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Il record di Velturine 1.0 è di
%1 con %2 secondi.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Riprova!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Nuovo record: %1 secondi.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome del giocatore</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Le mie immagini</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Montagne in autunno</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Lori arcobaleno</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Facciata curva</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Gatto tigrato</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Barche a remi</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Passeggiata spaziale</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Coccinella</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Pannelli solari</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Due spaniel</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Civetta delle nevi</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Scogliera rocciosa</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Tazzina di caffè</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Rosa rossa</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Ponte di notte</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Onde sulla sabbia</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Paperella di gomma</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Faro</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Pesce pagliaccio</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Bicchieri di carta</translation>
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
        <source>Wooden bucket</source>
        <translation>Secchio di legno</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Betoniera</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Foglia d’acero</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Fungo</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Paracadutista</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Torrente di montagna</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Erba delle dune</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Volpe</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Auto rossa</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Fico</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Calendula</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Mulino a vento</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Ciottoli</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>La Terra</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Giunca</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Cavalluccio marino</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Fiore giallo</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Orca</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>Narciso</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Campo di mais</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Orso polare</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Cammello</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Pesce rosso</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Denti di leone</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Gorilla</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Tromba</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Petunia</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Mongolfiera</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Pennelli</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Fragola</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavone</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Tucano</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Colline al tramonto</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Taj Mahal</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Gru coronata</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguino</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pellicano</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Gallo</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Germano reale</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Pesce farfalla</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Ape</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Cavalletta</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Iguana</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfino</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Leone marino</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Orso bruno</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Alce</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Mucca</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Pecora</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leone</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffa</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Faraona</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Rinoceronte</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Maiale</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Scoiattolo</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguro</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Ciliegie</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Tortina natalizia</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Tacchino arrosto</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Rambutan</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limone</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Fette d’arancia</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Fetta di lime</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Melagrana</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Albicocca</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Annona</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Avocado</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Broccoli</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Pudding di Natale</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Peperoncino</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Aglio</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Porcini</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Cipolla</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Zenzero</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Fette di agrumi</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Noce</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Impossibile leggere le immagini della raccolta</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>La cartella %1 deve contenere almeno %2 immagini</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Cibo</translation>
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
        <translation>Impossibile salvare %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>Giocatore %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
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
        <translation>Altri temi in arrivo…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Il nostro giardiniere, sempre in fiore</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Ultimo aggiornamento  09/01/00</translation>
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
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Partite iniziate: %1     Finite: %2     Abbandonate: %3
Tempo di gioco totale: %4     Tempo medio: %5     Minimo di mosse: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Migliori tempi</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Tabellone:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Nessun tempo per ora</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Cancella…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Cancella i migliori tempi</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>Cancellare i migliori tempi e le statistiche del tabellone «%1»? Il record viene mantenuto.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Sviste</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Sviste in media: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Tempi</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>Non è una coppia</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Coppia trovata</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Coppia trovata: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Completato in %1 con %2 mosse. Nuovo record: %3 secondi</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Completato in %1 con %2 mosse</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, cornice</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>coperta</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>scoperta</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>scoperta: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>abbinata</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>abbinata: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>In pausa

Premi P o fai clic per continuare</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>nascosta</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Contro il computer</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Ultime dieci</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Cartella delle immagini</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>La tua cartella delle immagini è:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>Il desktop non è riuscito ad aprire la tua cartella delle immagini. Si trova qui:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Le immagini messe direttamente in questa cartella si giocano come «Le mie immagini»; ogni cartella creata al suo interno è una raccolta a sé. Una raccolta ha bisogno di almeno %n immagine, di qualsiasi dimensione.</numerusform>
            <numerusform>Le immagini messe direttamente in questa cartella si giocano come «Le mie immagini»; ogni cartella creata al suo interno è una raccolta a sé. Una raccolta ha bisogno di almeno %n immagini, di qualsiasi dimensione.</numerusform>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Migliori &amp;tempi…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Migliori &amp;tempi…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Gioco da &amp;tastiera</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Riduci lampeggiamenti</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (servono almeno %2 immagini)</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (troppo grande per questo schermo)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Si possono leggere troppo poche immagini di «%1» per questo tabellone. La partita continua con la raccolta Foto.</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>Aspetto &amp;moderno</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Schermo &amp;intero</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suoni</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Partita del gio&amp;rno</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>Partita da co&amp;dice…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Partita da codice</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>Il codice di un giorno, per esempio %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>«%1» non è il codice di una partita del giorno su un tabellone offerto qui.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 mossa</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n mossa</numerusform>
            <numerusform>%n mosse</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 svista</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n svista</numerusform>
            <numerusform>%n sviste</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>memoria perfetta %1</translation>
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
        <translation>Informazione</translation>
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
        <translation>Nomi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Giocatore &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Giocatore &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Giocatore &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Giocatore &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (conteggio immagini…)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (servono almeno %2 immagini)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Questa cartella deve contenere almeno %1 immagini</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Apri la cartella delle immagini</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Aggiungi una cartella</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>&amp;Aggiungi una cartella…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Rimuovi questa cartella</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Un giocatore</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Due giocatori</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Tre giocatori</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Quattro giocatori</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Contro il computer: &amp;Facile</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Contro il computer: &amp;Medio</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Contro il computer: D&amp;ifficile</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>Gi&amp;ocatori</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Nomi…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Punteggio</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n coppia</numerusform>
            <numerusform>%n coppie</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, di turno</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Turno del computer</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>Turno di %1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 ha trovato una coppia</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Pareggio: %1, %n coppia ciascuno.</numerusform>
            <numerusform>Pareggio: %1, %n coppie ciascuno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Pareggio: %1, %n coppia ciascuno.</numerusform>
            <numerusform>Pareggio: %1, %n coppie ciascuno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 vince con %n coppia.</numerusform>
            <numerusform>%1 vince con %n coppie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 vince con %n coppia.</numerusform>
            <numerusform>%1 vince con %n coppie.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The result box: after the winner, each other player&apos;s name (%1) and pairs (%2, &quot;2 pairs&quot;).</extracomment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>velturine::TimesChart</name>
    <message>
        <source>Recent finishing times</source>
        <extracomment>The chart&apos;s name for a screen reader, as it shows times or slips.</extracomment>
        <translation>Tempi delle ultime partite</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Nessuna partita completata per ora</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 tempo: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Ultimi %1 tempi, migliore %2, ultimo %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Sviste recenti</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Sviste delle ultime %1 partite, minimo %2, ultima %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Partita %1 di %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Partita %1 di %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Sviste</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: da %2 a %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>migliore %1 · media %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Alto</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Basso</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
</context>
</TS>
