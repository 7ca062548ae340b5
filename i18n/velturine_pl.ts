<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>Nie udało się zapisać najlepszych czasów: %1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Imię gracza</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Ukończono w czasie %1, liczba ruchów: %2.</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Nie można odczytać pliku najlepszych czasów %1, więc żadne czasy nie będą zapisywane, dopóki nie zostanie naprawiony lub usunięty. Plik pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>Nie udało się wyczyścić najlepszych czasów: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Gra dnia %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Klasyczna 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Średnia 4 × 4</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>&amp;Duża 6 × 4</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>&amp;Ogromna 6 × 6</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 sek.</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>Nie można odczytać %1: wyniki przeciw komputerowi nie są zapisywane.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>Nie udało się zapisać wyników przeciw komputerowi: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Gra dnia %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Nie można podążyć za dowiązaniem %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Zbyt wiele dowiązań w %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Nie można utworzyć pliku obok %1</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Nie można ustawić uprawnień dla %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>Nie można zapisać %1 na dysk</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Nie można nazwać nowej wersji %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Nie można zastąpić %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Nie można zapisać na dysk folderu z %1</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>Nie można zbadać %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>To nie jest zwykły plik: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Za duży, by go przepisać: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Plik tylko do odczytu %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Nie można odczytać %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Za mało pamięci, by przepisać %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Rekord Velturine 1.0 należy do
%1: %2 sek.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Spróbuj jeszcze raz!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Nowy rekord: %1 sek.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Imię gracza</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Moje obrazki</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Obrazek %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Góry jesienią</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Lorysa górska</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Zakrzywiona fasada</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Kot pręgowany</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Łodzie wiosłowe</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Spacer kosmiczny</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Biedronka</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Panele słoneczne</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Dwa spaniele</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Sowa śnieżna</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Skalny klif</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Filiżanka kawy</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Czerwona róża</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Most nocą</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Fale na piasku</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Gumowa kaczka</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Latarnia morska</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Perkusja</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Błazenek</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Papierowe kubki</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tygrys</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Koala</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Drewniane wiadro</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Betoniarka</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Liść klonu</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Grzyb</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Spadochroniarz</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Górski potok</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Trawa na wydmach</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Słoń</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Lis</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Czerwony samochód</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Figa</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Skrzypce</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Nagietek</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Wiatrak</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Kamyki</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Ziemia</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Dżonka</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Konik morski</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Żółty kwiat</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Orka</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>Żonkil</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Pole kukurydzy</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Niedźwiedź polarny</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Wielbłąd</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Złota rybka</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Mniszki</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Goryl</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trąbka</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Petunia</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Balon na ogrzane powietrze</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Pędzle</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Truskawka</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Paw</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Tukan</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Wzgórza o zachodzie słońca</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Tadż Mahal</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Żaba</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Koronnik</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingwin</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pelikan</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Kogut</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Kaczka krzyżówka</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Chetonik</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Pszczoła miodna</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Konik polny</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Legwan</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfin</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Lew morski</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Niedźwiedź brunatny</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Łoś</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Krowa</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Owca</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Lew</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Żyrafa</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Perlica</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Nosorożec</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Świnia</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Wiewiórka</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Kangur</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Czereśnie</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Babeczka świąteczna</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Pieczony indyk</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Winogrona</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Rambutany</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Cytryna</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Plasterki pomarańczy</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Plasterek limonki</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Morela</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Flaszowiec</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Awokado</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Brokuł</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Pudding świąteczny</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Papryczka chili</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Kukurydza</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Czosnek</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Borowiki</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Cebula</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Imbir</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Plasterki cytrusów</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Orzech włoski</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Nie można odczytać obrazków zestawu</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>Folder %1 wymaga co najmniej %2 obrazków</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Zwierzęta</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Jedzenie</translation>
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
        <translation>Nie można zapisać %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>Gracz %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>v. 1.0</source>
        <extracomment>The game&apos;s version, beside its name.</extracomment>
        <translation>wer. 1.0</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>Wkrótce więcej motywów…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Nasz ogrodnik, zawsze w rozkwicie</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Ostatnia aktualizacja  09/01/00</translation>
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
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Rozpoczęte gry: %1     Ukończone: %2     Przerwane: %3
Łączny czas gry: %4     Średni czas: %5     Najmniej ruchów: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Plansza:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Nie ma jeszcze czasów</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Wyczyść…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Wyczyść najlepsze czasy</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>Wyczyścić najlepsze czasy i statystyki planszy „%1”? Rekord zostanie zachowany.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Pomyłki</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Średnia liczba pomyłek: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Czasy</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>To nie para</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Znaleziono parę</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Znaleziono parę: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Ukończono w czasie %1, liczba ruchów: %2. Nowy rekord: %3 sek.</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Ukończono w czasie %1, liczba ruchów: %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, ramka</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>zakryty</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>odkryty</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>odkryty: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>dopasowany</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>dopasowany: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>Pauza

Naciśnij P lub kliknij, aby grać dalej</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>zasłonięty</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Przeciw komputerowi</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Poziom</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Gry</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Ostatnie dziesięć</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Folder z obrazkami</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Twój folder z obrazkami:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>Środowisko pulpitu nie mogło otworzyć twojego folderu z obrazkami. Znajduje się tutaj:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Obrazki umieszczone bezpośrednio w tym folderze są grane jako „Moje obrazki”; każdy folder utworzony w nim to osobny zestaw. Zestaw potrzebuje co najmniej %n obrazka w dowolnym rozmiarze.</numerusform>
            <numerusform>Obrazki umieszczone bezpośrednio w tym folderze są grane jako „Moje obrazki”; każdy folder utworzony w nim to osobny zestaw. Zestaw potrzebuje co najmniej %n obrazków w dowolnym rozmiarze.</numerusform>
            <numerusform>Obrazki umieszczone bezpośrednio w tym folderze są grane jako „Moje obrazki”; każdy folder utworzony w nim to osobny zestaw. Zestaw potrzebuje co najmniej %n obrazków w dowolnym rozmiarze.</numerusform>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Najlepsze &amp;czasy…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Czas gry:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Najlepsze &amp;czasy…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Gra z &amp;klawiatury</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Ogranicz miganie</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (potrzeba co najmniej %2 obrazków)</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (za duża na ten ekran)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Rekord</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Z „%1” da się odczytać za mało obrazków dla tej planszy. Gra toczy się dalej z zestawem Zdjęcia.</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>&amp;Nowoczesny wygląd</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pełny &amp;ekran</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Gra d&amp;nia</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>&amp;Wpisz kod gry…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Wpisz kod gry</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>Kod dnia, na przykład %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>„%1” nie jest kodem gry dnia na planszy dostępnej tutaj.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 ruch</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 pomyłka</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n pomyłka</numerusform>
            <numerusform>%n pomyłki</numerusform>
            <numerusform>%n pomyłek</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>idealna pamięć: %1</translation>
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
        <translation>Informacja</translation>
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
        <translation>Imiona</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Gracz &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Gracz &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Gracz &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Gracz &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Obrazki</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (liczenie obrazków…)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (potrzeba co najmniej %2 obrazków)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Ten folder wymaga co najmniej %1 obrazków</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Otwórz folder z obrazkami</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>&amp;Dodaj folder…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Usuń ten folder</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Jeden gracz</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Dwóch graczy</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Trzech graczy</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Czterech graczy</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Przeciw komputerowi: &amp;Łatwy</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Przeciw komputerowi: &amp;Średni</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Przeciw komputerowi: T&amp;rudny</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Gracze</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Imiona…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Tablica wyników</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n para</numerusform>
            <numerusform>%n pary</numerusform>
            <numerusform>%n par</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n para</numerusform>
            <numerusform>%n pary</numerusform>
            <numerusform>%n par</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, kolej na ruch</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Ruch komputera</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>Ruch: %1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 znajduje parę</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Remis: %1, liczba par każdego: %n.</numerusform>
            <numerusform>Remis: %1, liczba par każdego: %n.</numerusform>
            <numerusform>Remis: %1, liczba par każdego: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Remis: %1, liczba par każdego: %n.</numerusform>
            <numerusform>Remis: %1, liczba par każdego: %n.</numerusform>
            <numerusform>Remis: %1, liczba par każdego: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>Wygrywa %1, liczba par: %n.</numerusform>
            <numerusform>Wygrywa %1, liczba par: %n.</numerusform>
            <numerusform>Wygrywa %1, liczba par: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>Wygrywa %1, liczba par: %n.</numerusform>
            <numerusform>Wygrywa %1, liczba par: %n.</numerusform>
            <numerusform>Wygrywa %1, liczba par: %n.</numerusform>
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
        <translation>Czasy ostatnich gier</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Nie ma jeszcze ukończonych gier</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 czas: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Ostatnie czasy (%1), najlepszy %2, ostatni %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Ostatnie pomyłki</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Pomyłki w ostatnich grach (liczba gier: %1), najmniej: %2, ostatnio: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Gra %1 z %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Gra %1 z %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Pomyłki</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: od %2 do %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>najlepiej: %1 · średnio: %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Głośno</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;rednio</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Cicho</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Głośność</translation>
    </message>
</context>
</TS>
