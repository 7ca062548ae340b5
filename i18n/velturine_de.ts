<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>Player name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Geschafft in %1 mit %2 Zügen.</translation>
    </message>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>Die Bestzeiten konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Die Bestzeiten-Datei %1 lässt sich nicht lesen, daher werden keine Zeiten gespeichert, bis sie repariert oder entfernt wird. Sie bleibt unverändert.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>Die Bestzeiten konnten nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Spiel des Tages %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Klassisch 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Mittel 4 × 4</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>&amp;Groß 6 × 4</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>&amp;Riesig 6 × 6</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>%1 kann nicht gelesen werden: Die Ergebnisse gegen den Computer werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>Die Ergebnisse gegen den Computer konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Spiel des Tages %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Der Verknüpfung %1 lässt sich nicht folgen</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Zu viele Verknüpfungen bei %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Neben %1 lässt sich keine Datei anlegen</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Die Zugriffsrechte für %1 lassen sich nicht setzen</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>%1 lässt sich nicht auf die Platte schreiben</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Die neue Fassung von %1 lässt sich nicht benennen</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 lässt sich nicht ersetzen</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Der Ordner von %1 lässt sich nicht auf die Platte schreiben</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>%1 lässt sich nicht untersuchen</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Keine normale Datei: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Zu groß zum Neuschreiben: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Schreibgeschützte Datei %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Nicht genug Speicher, um %1 neu zu schreiben</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Den Rekord von Velturine 1.0 hält
%1 mit %2 Sekunden.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Versuch es noch einmal!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Neuer Rekord: %1 Sekunden.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Name des Spielers</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Meine Bilder</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Berge im Herbst</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Allfarblori</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Getigerte Katze</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Ruderboote</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Weltraumspaziergang</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Marienkäfer</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Zwei Spaniels</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Schneeeule</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Kaffeetasse</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Rote Rose</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Wellen im Sand</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Quietscheente</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Clownfisch</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Pappbecher</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Koala</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Betonmischer</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Ahornblatt</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Fallschirmspringer</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Gebirgsbach</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Dünengras</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefant</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Fuchs</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Rotes Auto</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Feige</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Geige</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Ringelblume</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Die Erde</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Dschunke</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Seepferdchen</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Gelbe Blume</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Orca</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>Osterglocke</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Kamel</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Löwenzahn</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Gorilla</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Petunie</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Heißluftballon</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Erdbeere</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pfau</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Hügel im Abendrot</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pelikan</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Hahn</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Stockente</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Falterfisch</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Grashüpfer</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Leguan</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfin</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Seelöwe</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Braunbär</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Kuh</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Schaf</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Giraffe</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Schwein</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Eichhörnchen</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Känguru</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Kirschen</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Weintrauben</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Orangenscheiben</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Limettenscheibe</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Granatapfel</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Aprikose</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Zimtapfel</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Avocado</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Brokkoli</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Chilischote</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Knoblauch</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Zwiebel</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Ingwer</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Walnuss</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Geschwungene Fassade</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Solarmodule</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Felsklippe</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Brücke bei Nacht</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Leuchtturm</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Holzeimer</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Windmühle</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Kieselsteine</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Maisfeld</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Eisbär</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Goldfisch</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Tadsch Mahal</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Kronenkranich</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Honigbiene</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Elch</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Perlhuhn</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Nashorn</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Mince Pie</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Truthahnbraten</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Rambutans</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Christmas Pudding</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Steinpilze</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Zitrusscheiben</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Die Bilder des Bildersatzes lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>Der Ordner %1 braucht mindestens %2 Bilder</translation>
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
        <translation>%1 lässt sich nicht speichern</translation>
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
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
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
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>Weitere Motive folgen …</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Unser Gärtner, stets in voller Blüte</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Letzte Aktualisierung  09/01/00</translation>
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
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Begonnen: %1     Beendet: %2     Aufgegeben: %3
Gesamtspielzeit: %4     Durchschnitt: %5     Beste Zugzahl: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Spielfeld:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Noch keine Zeiten</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zurücksetzen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Bestzeiten zurücksetzen</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>Bestzeiten und Statistik des Spielfelds „%1“ löschen? Der Rekord bleibt erhalten.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Patzer</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Patzer im Schnitt: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>Kein Paar</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Paar gefunden</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Paar gefunden: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Geschafft in %1 mit %2 Zügen. Neuer Rekord: %3 Sekunden</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Geschafft in %1 mit %2 Zügen</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, Rahmen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>aufgedeckt: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>gefunden: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>Pause

Drück P oder klick, um weiterzuspielen</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>abgedeckt</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Gegen den Computer</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Letzte zehn</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Dein Bilderordner ist:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>Die Arbeitsumgebung konnte deinen Bilderordner nicht öffnen. Er liegt hier:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Bilder direkt in diesem Ordner werden als „Meine Bilder“ gespielt; jeder Ordner darin ist ein eigener Satz. Ein Satz braucht mindestens %n Bild, in beliebiger Größe.</numerusform>
            <numerusform>Bilder direkt in diesem Ordner werden als „Meine Bilder“ gespielt; jeder Ordner darin ist ein eigener Satz. Ein Satz braucht mindestens %n Bilder, in beliebiger Größe.</numerusform>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Bestzeiten…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Spielzeit:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Bestzeiten…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>&amp;Tastaturbedienung</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Blinken reduzieren</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (braucht mindestens %2 Bilder)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Rekord</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Zu wenige Bilder in „%1“ lassen sich für dieses Spielfeld lesen. Das Spiel geht mit den Fotos weiter.</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (zu groß für diesen Bildschirm)</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>&amp;Modernes Aussehen</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Spiel des &amp;Tages</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>Spiel per &amp;Code…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Spiel per Code</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>Der Code eines Tages, zum Beispiel %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>„%1“ ist kein Code eines Tagesspiels auf einem Spielfeld, das es hier gibt.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 Zug</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 Patzer</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n Patzer</numerusform>
            <numerusform>%n Patzer</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>perfektes Gedächtnis %1</translation>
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
        <translation>Namen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Spieler &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Spieler &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Spieler &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Spieler &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (braucht mindestens %2 Bilder)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Dieser Ordner braucht mindestens %1 Bilder</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Bilderordner öffnen</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (Bilder werden gezählt …)</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>Ordner &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Diesen Ordner entfernen</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Ein Spieler</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Zwei Spieler</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Drei Spieler</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Vier Spieler</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Gegen den Computer: &amp;Leicht</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Gegen den Computer: &amp;Mittel</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Gegen den Computer: &amp;Schwer</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>Spi&amp;eler</translation>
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
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Punktestand</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, am Zug</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Der Computer ist am Zug</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 hat ein Paar gefunden</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Unentschieden: %1, je %n Paar.</numerusform>
            <numerusform>Unentschieden: %1, je %n Paare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Unentschieden: %1, je %n Paar.</numerusform>
            <numerusform>Unentschieden: %1, je %n Paare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 gewinnt mit %n Paar.</numerusform>
            <numerusform>%1 gewinnt mit %n Paaren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 gewinnt mit %n Paar.</numerusform>
            <numerusform>%1 gewinnt mit %n Paaren.</numerusform>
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
        <translation>Zeiten der letzten Spiele</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Noch kein Spiel geschafft</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 Zeit: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Die letzten %1 Zeiten, beste %2, zuletzt %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Letzte Patzer</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Patzer der letzten %1 Spiele, am wenigsten %2, zuletzt %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Spiel %1 von %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Spiel %1 von %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Patzer</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: %2 bis %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>beste %1 · Schnitt %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Laut</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>L&amp;eise</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
</context>
</TS>
