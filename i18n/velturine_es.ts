<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Terminado en %1 con %2 jugadas.</translation>
    </message>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>No se han podido guardar los mejores tiempos: %1</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>No se puede leer el archivo de mejores tiempos %1, así que no se guardará ningún tiempo hasta que se repare o se elimine. Se deja tal como está.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>No se han podido borrar los mejores tiempos: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Partida del día %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Clásico 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Mediano 4 × 4</translation>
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
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>No se puede leer %1: los resultados contra el ordenador no se guardan.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>No se pudieron guardar los resultados contra el ordenador: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Partida del día %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>No se puede seguir el enlace %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Demasiados enlaces en %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>No se puede crear un archivo junto a %1</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>No se pueden establecer los permisos de %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>No se puede volcar %1 al disco</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>No se puede dar nombre a la nueva versión de %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>No se puede reemplazar %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>No se puede volcar al disco la carpeta de %1</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>No se puede examinar %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>No es un archivo normal: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Demasiado grande para reescribirlo: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Archivo de solo lectura %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>No hay memoria suficiente para reescribir %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>El récord de Velturine 1.0 es de
%1 con %2 segundos.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>¡Inténtalo de nuevo!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Nuevo récord: %1 segundos.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Mis imágenes</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Montañas en otoño</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Lori arcoíris</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Gato atigrado</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Botes de remos</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Paseo espacial</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Mariquita</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Dos spaniels</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Búho nival</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Taza de café</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Rosa roja</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Olas en la arena</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Cebra</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Patito de goma</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Pez payaso</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Vasos de papel</translation>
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
        <translation>Hormigonera</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Hoja de arce</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Paracaidista</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Arroyo de montaña</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Hierba de las dunas</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Zorro</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Coche rojo</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Higo</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violín</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Caléndula</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>La Tierra</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Junco chino</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Caballito de mar</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Flor amarilla</translation>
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
        <source>Camel</source>
        <translation>Camello</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Dientes de león</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Gorila</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompeta</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Petunia</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Globo aerostático</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Pinceles</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Fresa</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavo real</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Tucán</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Colinas al atardecer</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Rana</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pingüino</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pelícano</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Gallo</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Ánade real</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Pez mariposa</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Saltamontes</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Iguana</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Delfín</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>León marino</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Oso pardo</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Vaca</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Oveja</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>León</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Jirafa</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Cerdo</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Ardilla</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguro</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Cerezas</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uvas</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limón</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Rodajas de naranja</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Rodaja de lima</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Piña</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Granada</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Albaricoque</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Chirimoya</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Aguacate</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Brócoli</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Guindilla</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Maíz</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Ajo</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Cebolla</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Jengibre</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Nuez</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Fachada curva</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Paneles solares</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Acantilado rocoso</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Puente de noche</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Faro</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Cubo de madera</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Molino de viento</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Guijarros</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Maizal</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Oso polar</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Pez de colores</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Taj Mahal</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Grulla coronada</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Abeja melífera</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Alce</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Pintada</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Rinoceronte</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Pastelito de frutas</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Pavo asado</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Rambutanes</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Pudin de Navidad</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Boletos</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Rodajas de cítricos</translation>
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
        <translation>Animales</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>No se pueden leer las imágenes de la colección</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>La carpeta %1 necesita al menos %2 imágenes</translation>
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
        <translation>No se puede guardar %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>Ordenador</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>Jugador %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Acerca de Velturine</translation>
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
        <translation>Correo</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>Pronto habrá más temas…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Nuestro jardinero, siempre en flor</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Última actualización  09/01/00</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velturine::BestTimesDialog</name>
    <message>
        <source>Rank</source>
        <extracomment>The Best Times table&apos;s column headers.</extracomment>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Partidas empezadas: %1     Terminadas: %2     Abandonadas: %3
Tiempo jugado: %4     Tiempo medio: %5     Menos jugadas: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Tablero:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Todavía no hay tiempos</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Borrar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Borrar los mejores tiempos</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>¿Borrar los mejores tiempos y las estadísticas del tablero «%1»? El récord se conserva.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Despistes</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Despistes de media: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>No coinciden</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Pareja encontrada</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Pareja encontrada: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Terminado en %1 con %2 jugadas. Nuevo récord: %3 segundos</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Terminado en %1 con %2 jugadas</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, marco</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>boca arriba</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>boca arriba: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>emparejada</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>emparejada: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>En pausa

Pulsa P o haz clic para seguir</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>cubierta</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Contra el ordenador</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empatadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Últimas diez</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Carpeta de imágenes</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Tu carpeta de imágenes es:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>El escritorio no pudo abrir tu carpeta de imágenes. Está aquí:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Las imágenes puestas directamente en esta carpeta se juegan como «Mis imágenes»; cada carpeta creada dentro es una colección propia. Una colección necesita al menos %n imagen, de cualquier tamaño.</numerusform>
            <numerusform>Las imágenes puestas directamente en esta carpeta se juegan como «Mis imágenes»; cada carpeta creada dentro es una colección propia. Una colección necesita al menos %n imágenes, de cualquier tamaño.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velturine::InputDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Mejores &amp;tiempos…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Mejores &amp;tiempos…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Jugar con el &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Reducir destellos</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (necesita al menos %2 imágenes)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Récord</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Velturine</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Se pueden leer muy pocas imágenes de «%1» para este tablero. La partida sigue con las Fotos.</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (demasiado grande para esta pantalla)</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>Aspecto &amp;moderno</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Pa&amp;ntalla completa</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Partida del &amp;día</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>Jugar un códig&amp;o…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Jugar un código</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>El código de un día, por ejemplo %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>«%1» no es el código de una partida del día en un tablero que se ofrezca aquí.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 jugada</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 despiste</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n despiste</numerusform>
            <numerusform>%n despistes</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>memoria perfecta %1</translation>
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
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>velturine::NamesDialog</name>
    <message>
        <source>Names</source>
        <extracomment>The caption of the dialog that names the players (Game, Players, Names...).</extracomment>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Jugador &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Jugador &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Jugador &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Jugador &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (necesita al menos %2 imágenes)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Esta carpeta necesita al menos %1 imágenes</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Abrir la carpeta de imágenes</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (contando imágenes…)</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Añadir una carpeta</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>&amp;Añadir una carpeta…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Quitar esta carpeta</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Un jugador</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Dos jugadores</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Tres jugadores</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Cuatro jugadores</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Contra el ordenador: &amp;Fácil</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Contra el ordenador: &amp;Medio</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Contra el ordenador: D&amp;ifícil</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Nombres…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Marcador</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n pareja</numerusform>
            <numerusform>%n parejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n pareja</numerusform>
            <numerusform>%n parejas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, le toca</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Turno del ordenador</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>Turno de %1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 encontró una pareja</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Empate: %1, %n pareja cada uno.</numerusform>
            <numerusform>Empate: %1, %n parejas cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Empate: %1, %n pareja cada uno.</numerusform>
            <numerusform>Empate: %1, %n parejas cada uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 gana con %n pareja.</numerusform>
            <numerusform>%1 gana con %n parejas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 gana con %n pareja.</numerusform>
            <numerusform>%1 gana con %n parejas.</numerusform>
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
        <translation>Tiempos de las últimas partidas</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Todavía no hay partidas terminadas</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 tiempo: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Últimos %1 tiempos, mejor %2, último %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Despistes recientes</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Despistes de las últimas %1 partidas, mínimo %2, última %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Partida %1 de %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Partida %1 de %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Despistes</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>mejor %1 · media %2</translation>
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
        <translation>&amp;Bajo</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volumen</translation>
    </message>
</context>
</TS>
