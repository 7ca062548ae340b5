<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>De beste tijden konden niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spelersnaam</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Klaar in %1 met %2 zetten.</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Het bestand met beste tijden %1 kan niet worden gelezen, dus er worden geen tijden opgeslagen tot het is hersteld of verwijderd. Het blijft zoals het is.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>De beste tijden konden niet worden gewist: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Spel van de dag %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Klassiek 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Middelgroot 4 × 4</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>&amp;Groot 6 × 4</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>&amp;Reusachtig 6 × 6</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 seconden</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>Makkelijk</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>%1 kan niet worden gelezen: de resultaten tegen de computer worden niet opgeslagen.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>De resultaten tegen de computer konden niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Spel van de dag %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>‘%1’ is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Onverwachte fout.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Kan de koppeling %1 niet volgen</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Te veel koppelingen bij %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Kan geen bestand naast %1 aanmaken</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Kan de rechten voor %1 niet instellen</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>Kan %1 niet naar de schijf wegschrijven</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Kan de nieuwe versie van %1 geen naam geven</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Kan %1 niet vervangen</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Kan de map van %1 niet naar de schijf wegschrijven</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>Kan %1 niet onderzoeken</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Geen gewoon bestand: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Te groot om te herschrijven: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Alleen-lezenbestand %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Kan %1 niet lezen</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Niet genoeg geheugen om %1 te herschrijven</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Het record van Velturine 1.0 staat op naam van
%1 met %2 seconden.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Probeer het nog eens!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Nieuw record: %1 seconden.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spelersnaam</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Mijn afbeeldingen</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Afbeelding %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Bergen in de herfst</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Lori</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Gebogen gevel</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Cyperse kat</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Roeiboten</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Ruimtewandeling</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Lieveheersbeestje</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Zonnepanelen</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Twee spaniëls</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Sneeuwuil</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Rotsklif</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Kopje koffie</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Rode roos</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Brug bij nacht</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Golven op het zand</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Badeendje</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Vuurtoren</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Drumstel</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Clownvis</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Papieren bekertjes</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tijger</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Koala</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Houten emmer</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Betonmolen</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Esdoornblad</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Paddenstoel</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Parachutist</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Bergbeek</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Helmgras</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Olifant</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Rode auto</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Vijg</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Viool</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Goudsbloem</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Windmolen</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Kiezels</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>De aarde</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Jonk</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Zeepaardje</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Gele bloem</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Orka</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>Narcis</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Maïsveld</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>IJsbeer</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Kameel</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Goudvis</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Paardenbloemen</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Gorilla</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompet</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Petunia</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Heteluchtballon</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Penselen</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Aardbei</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pauw</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Toekan</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Heuvels bij zonsondergang</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Taj Mahal</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Kikker</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Kroonkraanvogel</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguïn</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pelikaan</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Haan</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Wilde eend</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Koraalvlinder</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Honingbij</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Sprinkhaan</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Leguaan</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Dolfijn</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Zeeleeuw</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Bruine beer</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Eland</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Koe</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Schaap</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leeuw</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraf</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Parelhoen</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Neushoorn</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Varken</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Eekhoorn</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangoeroe</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Kersen</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Mince pie</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Gebraden kalkoen</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Druiven</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Ramboetans</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Citroen</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Sinaasappelschijfjes</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Schijfje limoen</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Granaatappel</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Abrikoos</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Kaneelappel</translation>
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
        <translation>Kerstpudding</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Chilipeper</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Maïs</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Knoflook</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Eekhoorntjesbrood</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Ui</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Gember</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Schijfjes citrusfruit</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Walnoot</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Kan de afbeeldingen van de verzameling niet lezen</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>De map %1 heeft minstens %2 afbeeldingen nodig</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Foto’s</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Dieren</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Eten</translation>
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
        <translation>Kan %1 niet opslaan</translation>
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
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Over Velturine</translation>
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
        <translation>Binnenkort meer thema’s…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Onze tuinman, altijd in bloei</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Laatst bijgewerkt  09/01/00</translation>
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
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Gestart: %1     Voltooid: %2     Opgegeven: %3
Totale speeltijd: %4     Gemiddelde tijd: %5     Minste zetten: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Bord:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Nog geen tijden</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Wissen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Beste tijden wissen</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>De beste tijden en statistieken van het bord ‘%1’ wissen? Het record blijft staan.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Missers</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Gemiddeld aantal missers: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Tijden</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>Geen paar</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Paar gevonden</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Paar gevonden: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Klaar in %1 met %2 zetten. Nieuw record: %3 seconden</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Klaar in %1 met %2 zetten</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Rij %1, kolom %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, kader</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>dicht</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>open</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>open: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>gevonden: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>Gepauzeerd

Druk op P of klik om verder te spelen</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>afgedekt</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Laatste tien</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Afbeeldingenmap</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Je afbeeldingenmap is:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>De bureaubladomgeving kon je afbeeldingenmap niet openen. Hij staat hier:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Afbeeldingen die je direct in deze map zet, speel je als ‘Mijn afbeeldingen’; elke map die je erin maakt, is een eigen verzameling. Een verzameling heeft minstens %n afbeelding nodig, van elk formaat.</numerusform>
            <numerusform>Afbeeldingen die je direct in deze map zet, speel je als ‘Mijn afbeeldingen’; elke map die je erin maakt, is een eigen verzameling. Een verzameling heeft minstens %n afbeeldingen nodig, van elk formaat.</numerusform>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Beste &amp;tijden…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Verstreken tijd:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Verstreken tijd</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Beste &amp;tijden…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Spelen met &amp;toetsenbord</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Knipperen beperken</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (heeft minstens %2 afbeeldingen nodig)</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (te groot voor dit scherm)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Velturine</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Te weinig afbeeldingen uit ‘%1’ zijn leesbaar voor dit bord. Het spel gaat verder met Foto’s.</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>&amp;Modern uiterlijk</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Spel van de &amp;dag</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>Spel via c&amp;ode…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Spel via code</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>De code van een dag, bijvoorbeeld %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>‘%1’ is geen code van een spel van de dag op een bord dat hier te kiezen is.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 zet</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n zet</numerusform>
            <numerusform>%n zetten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 misser</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n misser</numerusform>
            <numerusform>%n missers</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>perfect geheugen %1</translation>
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
        <translation>Informatie</translation>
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
        <translation>Namen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Speler &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Speler &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Speler &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Speler &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Afbeeldingen</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (afbeeldingen worden geteld…)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (heeft minstens %2 afbeeldingen nodig)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Deze map heeft minstens %1 afbeeldingen nodig</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Afbeeldingenmap openen</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Map toevoegen</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>Map &amp;toevoegen…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Deze map verwijderen</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Eén speler</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Twee spelers</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Drie spelers</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Vier spelers</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Tegen de computer: &amp;Makkelijk</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Tegen de computer: &amp;Gemiddeld</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Tegen de computer: Moei&amp;lijk</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Spelers</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Namen…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Scorebord</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n paar</numerusform>
            <numerusform>%n paren</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, aan zet</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>De computer is aan zet</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>%1 is aan zet</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 heeft een paar gevonden</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Gelijkspel: %1, elk %n paar.</numerusform>
            <numerusform>Gelijkspel: %1, elk %n paren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Gelijkspel: %1, elk %n paar.</numerusform>
            <numerusform>Gelijkspel: %1, elk %n paren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 wint met %n paar.</numerusform>
            <numerusform>%1 wint met %n paren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 wint met %n paar.</numerusform>
            <numerusform>%1 wint met %n paren.</numerusform>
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
        <translation>Tijden van de laatste spellen</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Nog geen voltooide spellen</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 tijd: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>De laatste %1 tijden, beste %2, meest recente %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Recente missers</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Missers van de laatste %1 spellen, minste %2, laatste %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Spel %1 van %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Spel %1 van %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Missers</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: %2 tot %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>beste %1 · gemiddeld %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Luid</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Middel</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Zacht</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
</context>
</TS>
