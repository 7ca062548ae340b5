<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>Não foi possível salvar os melhores tempos: %1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Concluído em %1 com %2 jogadas.</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Não é possível ler o arquivo de melhores tempos %1, então nenhum tempo será salvo até que ele seja consertado ou removido. Ele fica como está.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>Não foi possível apagar os melhores tempos: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Jogo do dia %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Clássico 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Médio 4 × 4</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>Não é possível ler %1: os resultados contra o computador não são salvos.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>Não foi possível salvar os resultados contra o computador: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Jogo do dia %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Erro inesperado.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Não é possível seguir o link %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Links demais em %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Não é possível criar um arquivo ao lado de %1</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Não é possível definir as permissões de %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>Não é possível gravar %1 no disco</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Não é possível dar nome à nova versão de %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Não é possível substituir %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Não é possível gravar no disco a pasta de %1</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>Não é possível examinar %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Não é um arquivo comum: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Grande demais para regravar: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Arquivo somente leitura %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Memória insuficiente para regravar %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>O recorde do Velturine 1.0 é de
%1, com %2 segundos.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Tente de novo!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Novo recorde: %1 segundos.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nome do jogador</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Minhas imagens</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Imagem %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Montanhas no outono</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Lóri-arco-íris</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Fachada curva</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Gato malhado</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Barcos a remo</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Caminhada espacial</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Joaninha</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Painéis solares</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Dois spaniels</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Coruja-das-neves</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Penhasco rochoso</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Xícara de café</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Rosa vermelha</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Ponte à noite</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Ondas na areia</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Zebra</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Patinho de borracha</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Farol</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Peixe-palhaço</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Copos de papel</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Coala</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Balde de madeira</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Betoneira</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Folha de bordo</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Cogumelo</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Paraquedista</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Riacho de montanha</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Inukshuk</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Capim das dunas</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Elefante</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Raposa</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Carro vermelho</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Figo</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Violino</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Calêndula</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Moinho de vento</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Seixos</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>A Terra</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Junco chinês</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Cavalo-marinho</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Flor amarela</translation>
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
        <translation>Milharal</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Urso-polar</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Camelo</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Peixe-dourado</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Dentes-de-leão</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Gorila</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Petúnia</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Balão de ar quente</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Pincéis</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Morango</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Pavão</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Tucano</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Colinas ao pôr do sol</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Taj Mahal</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Sapo</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Grou-coroado</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Pinguim</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Pelicano</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Galo</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Pato-real</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Peixe-borboleta</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Abelha</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Gafanhoto</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Iguana</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Golfinho</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Leão-marinho</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Urso-pardo</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Alce</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Vaca</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Ovelha</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Leão</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Girafa</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Galinha-d’angola</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Rinoceronte</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Porco</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Husky</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Esquilo</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Canguru</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Cerejas</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Tortinha natalina</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Peru assado</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uvas</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Rambutãs</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Limão-siciliano</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Fatias de laranja</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Fatia de limão</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Abacaxi</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Romã</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Damasco</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Fruta-do-conde</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Abacate</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Brócolis</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Pudim de Natal</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Pimenta</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Milho</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Alho</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Porcini</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Cebola</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Gengibre</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Fatias de cítricos</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Noz</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Não é possível ler as imagens da coleção</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>A pasta %1 precisa de pelo menos %2 imagens</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Animais</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Comida</translation>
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
        <translation>Não é possível salvar %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre o Velturine</translation>
    </message>
    <message>
        <source>v. 1.0</source>
        <extracomment>The game&apos;s version, beside its name.</extracomment>
        <translation>v. 1.0</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>Mais temas em breve…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Nosso jardineiro, sempre em flor</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Última atualização  09/01/00</translation>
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
        <translation>Posição</translation>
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
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Jogos iniciados: %1     Concluídos: %2     Abandonados: %3
Tempo total de jogo: %4     Tempo médio: %5     Menos jogadas: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Melhores tempos</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Tabuleiro:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Nenhum tempo ainda</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Apagar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Apagar os melhores tempos</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>Apagar os melhores tempos e as estatísticas do tabuleiro “%1”? O recorde é mantido.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Deslizes</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Média de deslizes: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Tempos</translation>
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
        <translation>Não combinam</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Par encontrado</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Par encontrado: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Concluído em %1 com %2 jogadas. Novo recorde: %3 segundos</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Concluído em %1 com %2 jogadas</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Linha %1, coluna %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, moldura</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>virada para cima</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>virada para cima: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>encontrada</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>encontrada: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>Em pausa

Pressione P ou clique para continuar</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>coberta</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Contra o computador</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Últimas dez</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Pasta de imagens</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Sua pasta de imagens é:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>A área de trabalho não conseguiu abrir sua pasta de imagens. Ela está aqui:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>As imagens colocadas diretamente nesta pasta são jogadas como “Minhas imagens”; cada pasta criada dentro dela é uma coleção própria. Uma coleção precisa de pelo menos %n imagem, de qualquer tamanho.</numerusform>
            <numerusform>As imagens colocadas diretamente nesta pasta são jogadas como “Minhas imagens”; cada pasta criada dentro dela é uma coleção própria. Uma coleção precisa de pelo menos %n imagens, de qualquer tamanho.</numerusform>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Melhores &amp;tempos…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>Melhores &amp;tempos…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Jogar pelo &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Reduzir o piscar</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (precisa de pelo menos %2 imagens)</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (grande demais para esta tela)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Recorde</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Velturine</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Não é possível ler imagens suficientes de “%1” para este tabuleiro. O jogo continua com Fotos.</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>Visual &amp;moderno</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Te&amp;la cheia</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Jogo do &amp;dia</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>J&amp;ogar por código…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Jogar por código</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>O código de um dia, por exemplo %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>“%1” não é o código de um jogo do dia em um tabuleiro oferecido aqui.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 jogada</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 deslize</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n deslize</numerusform>
            <numerusform>%n deslizes</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>memória perfeita %1</translation>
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
        <translation>Informação</translation>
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
        <translation>Nomes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Jogador &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Jogador &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Jogador &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Jogador &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Imagens</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (contando imagens…)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (precisa de pelo menos %2 imagens)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>Esta pasta precisa de pelo menos %1 imagens</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Abrir a pasta de imagens</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Adicionar uma pasta</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>&amp;Adicionar uma pasta…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Remover esta pasta</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Um jogador</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Dois jogadores</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Três jogadores</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Quatro jogadores</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Contra o computador: &amp;Fácil</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Contra o computador: &amp;Médio</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Contra o computador: D&amp;ifícil</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Jogadores</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Nomes…</translation>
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
        <translation>Placar</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n par</numerusform>
            <numerusform>%n pares</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, na vez</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Vez do computador</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>Vez de %1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1 encontrou um par</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Empate: %1, %n par cada.</numerusform>
            <numerusform>Empate: %1, %n pares cada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Empate: %1, %n par cada.</numerusform>
            <numerusform>Empate: %1, %n pares cada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 vence com %n par.</numerusform>
            <numerusform>%1 vence com %n pares.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 vence com %n par.</numerusform>
            <numerusform>%1 vence com %n pares.</numerusform>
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
        <translation>Tempos dos últimos jogos</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Nenhum jogo concluído ainda</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 tempo: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Últimos %1 tempos, melhor %2, último %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Deslizes recentes</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Deslizes dos últimos %1 jogos, mínimo %2, último %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Jogo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Jogo %1 de %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Deslizes</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>melhor %1 · média %2</translation>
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
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Baixo</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Volume</translation>
    </message>
</context>
</TS>
