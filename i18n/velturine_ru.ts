<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>Не удалось сохранить лучшее время: %1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Имя игрока</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>Пройдено за %1, ходов: %2.</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>Не удаётся прочитать файл лучшего времени %1, поэтому время не будет сохраняться, пока ты его не исправишь или не удалишь. Сам файл остаётся как есть.</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>Не удалось очистить лучшее время: %1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>Расклад дня %1, %2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>&amp;Классическое 4 × 3</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>&amp;Среднее 4 × 4</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>&amp;Большое 6 × 4</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>&amp;Огромное 6 × 6</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 сек.</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>Лёгкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложный</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>Не удаётся прочитать %1: результаты против компьютера не сохраняются.</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>Не удалось сохранить результаты против компьютера: %1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · Расклад дня %2</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>«%1» — не целое число</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>Непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>Не удаётся пройти по ссылке %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>Слишком много ссылок в пути %1</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>Не удаётся создать файл рядом с %1</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>Не удаётся задать права доступа для %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удаётся записать %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>Не удаётся сбросить на диск %1</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>Не удаётся дать имя новой версии %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Не удаётся заменить %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>Не удаётся сбросить на диск папку файла %1</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>Не удаётся проверить %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>Это не обычный файл: %1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>Файл слишком велик для перезаписи: %1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>Файл только для чтения: %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>Недостаточно памяти для перезаписи %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Рекорд Velturine 1.0 принадлежит
игроку %1: %2 сек.</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>Попробуй ещё раз!</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>Новый рекорд: %1 сек.</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Имя игрока</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>Мои картинки</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>Картинка %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>Осенние горы</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>Лорикет</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>Изогнутый фасад</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>Полосатая кошка</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>Вёсельные лодки</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>Выход в открытый космос</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>Божья коровка</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>Солнечные панели</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>Два спаниеля</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>Полярная сова</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>Скалистый утёс</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>Чашка кофе</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>Красная роза</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>Мост ночью</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>Волны на песке</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>Зебра</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>Резиновая уточка</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>Маяк</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>Ударная установка</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>Рыба-клоун</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>Бумажные стаканчики</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>Тигр</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>Коала</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>Деревянное ведро</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>Бетономешалка</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>Кленовый лист</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Гриб</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>Парашютист</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>Горный ручей</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>Инуксук</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>Трава на дюнах</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>Слон</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>Лиса</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>Красная машина</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>Инжир</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>Скрипка</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>Календула</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Ветряная мельница</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>Галька</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Земля</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>Джонка под парусом</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>Морской конёк</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>Жёлтый цветок</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>Косатка</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>Нарцисс</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>Кукурузное поле</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>Белый медведь</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>Верблюд</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>Золотая рыбка</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>Одуванчики</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>Горилла</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>Труба</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>Петуния</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>Воздушный шар</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>Кисти</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>Клубника</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Павлин</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>Тукан</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>Холмы на закате</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>Тадж-Махал</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>Лягушка</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>Венценосный журавль</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>Пингвин</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>Пеликан</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>Петух</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>Кряква</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>Рыба-бабочка</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>Медоносная пчела</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>Кузнечик</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>Игуана</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>Дельфин</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>Морской лев</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>Бурый медведь</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>Лось</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>Корова</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>Овца</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>Лев</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>Жираф</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>Цесарка</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>Носорог</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>Свинья</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>Хаски</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>Белка</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>Кенгуру</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Вишни</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>Рождественский пирожок</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>Запечённая индейка</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Виноград</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>Рамбутаны</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Лимон</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>Дольки апельсина</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>Долька лайма</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ананас</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>Гранат</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>Абрикос</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>Аннона</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>Авокадо</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>Брокколи</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>Рождественский пудинг</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>Перец чили</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>Кукуруза</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>Чеснок</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>Белые грибы</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>Лук</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>Корень имбиря</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>Дольки цитрусовых</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>Грецкий орех</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>Не удалось прочитать картинки набора</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>В папке %1 должно быть не меньше %2 картинок</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Животные</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Еда</translation>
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
        <translation>Не удаётся записать %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>Игрок %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>v. 1.0</source>
        <extracomment>The game&apos;s version, beside its name.</extracomment>
        <translation>v. 1.0</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>Скоро будут новые темы…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>Наш садовник — всегда в цвету</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>Последнее обновление  09/01/00</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>velturine::BestTimesDialog</name>
    <message>
        <source>Rank</source>
        <extracomment>The Best Times table&apos;s column headers.</extracomment>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>Начато игр: %1     Пройдено: %2     Прервано: %3
Всего в игре: %4     Среднее время: %5     Меньше всего ходов: %6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Поле:</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>Пока нет результатов</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Очистить…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>Очистить лучшее время</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>Очистить лучшее время и статистику поля «%1»? Рекорд останется.</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>Ошибок в среднем: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>Не пара</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>Пара найдена</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>Пара найдена: %1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>Пройдено за %1, ходов: %2. Новый рекорд: %3 сек.</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>Пройдено за %1, ходов: %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>Ряд %1, столбец %2</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1, рамка</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>открыта</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>открыта: %1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>найдена</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>найдена: %1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>Пауза

Нажми P или щёлкни, чтобы продолжить</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>скрыта</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>Против компьютера</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>В</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>Н</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>П</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Выиграно</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Вничью</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Проиграно</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>Последние десять</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>Папка с картинками</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>Твоя папка с картинками:</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>Системе не удалось открыть твою папку с картинками. Она находится здесь:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>Картинки, лежащие прямо в этой папке, попадают в набор «Мои картинки»; каждая папка внутри неё становится отдельным набором. Для набора нужно не меньше %n картинки любого размера.</numerusform>
            <numerusform>Картинки, лежащие прямо в этой папке, попадают в набор «Мои картинки»; каждая папка внутри неё становится отдельным набором. Для набора нужно не меньше %n картинок любого размера.</numerusform>
            <numerusform>Картинки, лежащие прямо в этой папке, попадают в набор «Мои картинки»; каждая папка внутри неё становится отдельным набором. Для набора нужно не меньше %n картинок любого размера.</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>velturine::InputDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Лучшее время…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>Время игры:</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>Время игры</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>&amp;Лучшее время…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>Игра с &amp;клавиатуры</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>&amp;Уменьшить мигание</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1 (нужно не меньше %2 картинок)</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1 (не помещается на экране)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>&amp;Рекорд</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>Из набора «%1» читается слишком мало картинок для этого поля. Игра продолжится с набором «Фото».</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>&amp;Современный вид</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Полный &amp;экран</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>Расклад &amp;дня</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>&amp;Ввести код расклада…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>Ввести код расклада</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>Код дня, например %1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>«%1» — не код расклада дня на поле, которое здесь есть.</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 ход</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n ход</numerusform>
            <numerusform>%n хода</numerusform>
            <numerusform>%n ходов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 ошибка</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>идеальная память: %1</translation>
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
        <translation>Информация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>velturine::NamesDialog</name>
    <message>
        <source>Names</source>
        <extracomment>The caption of the dialog that names the players (Game, Players, Names...).</extracomment>
        <translation>Имена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>Игрок &amp;1:</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>Игрок &amp;2:</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>Игрок &amp;3:</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>Игрок &amp;4:</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Картинки</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1 (считаем картинки…)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1 (нужно не меньше %2 картинок)</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>В этой папке должно быть не меньше %1 картинок</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>Открыть папку с картинками</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>&amp;Добавить папку…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>Убрать эту папку</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>&amp;Один игрок</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>&amp;Два игрока</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>&amp;Три игрока</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>&amp;Четыре игрока</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>Против компьютера: &amp;Легко</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>Против компьютера: &amp;Средне</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>Против компьютера: Сло&amp;жно</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>&amp;Игроки</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>&amp;Имена…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>Счёт</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n пара</numerusform>
            <numerusform>%n пары</numerusform>
            <numerusform>%n пар</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1, %2, ходит</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>Ходит компьютер</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>Ходит: %1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>Пару нашёл: %1</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>Ничья: %1, пар у каждого: %n.</numerusform>
            <numerusform>Ничья: %1, пар у каждого: %n.</numerusform>
            <numerusform>Ничья: %1, пар у каждого: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>Ничья: %1, пар у каждого: %n.</numerusform>
            <numerusform>Ничья: %1, пар у каждого: %n.</numerusform>
            <numerusform>Ничья: %1, пар у каждого: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>Побеждает %1, пар: %n.</numerusform>
            <numerusform>Побеждает %1, пар: %n.</numerusform>
            <numerusform>Побеждает %1, пар: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>Побеждает %1, пар: %n.</numerusform>
            <numerusform>Побеждает %1, пар: %n.</numerusform>
            <numerusform>Побеждает %1, пар: %n.</numerusform>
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
        <translation>Время последних игр</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>Пока нет пройденных игр</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>Один результат: %1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>Последние результаты (%1): лучший %2, последний %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>Последние ошибки</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>Ошибки последних игр (игр: %1), меньше всего: %2, последняя: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>Игра %1 из %2: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>Игра %1 из %2: %3, %4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>Время</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: от %2 до %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>лучшее: %1 · среднее: %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>&amp;Громко</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средне</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>&amp;Тихо</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Громкость</translation>
    </message>
</context>
</TS>
