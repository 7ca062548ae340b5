<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>无法保存最佳时间：%1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>玩家名称</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>完成！用时 %1，共 %2 步。</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>无法读取最佳时间文件 %1，在修复或删除该文件之前，不会保存任何时间。文件本身保持原样。</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>无法清除最佳时间：%1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>%1 每日牌局，%2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>经典 4 × 3(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>中型 4 × 4(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>大型 6 × 4(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Huge 6 × 6</source>
        <translation>特大 6 × 6(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>The game clock under a minute; %1 is two digits (&quot;07&quot;).</extracomment>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>ComputerResultsKeeper</name>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>无法读取 %1：与电脑对战的结果不会被保存。</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>无法保存与电脑对战的结果：%1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · %2 每日牌局</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>“%1”不是有效的整数</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>无法跟随链接 %1</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>%1 处的链接层数过多</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>无法在 %1 旁边创建文件</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>无法设置 %1 的权限</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>无法将 %1 写入磁盘</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>无法为 %1 的新版本命名</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>无法将 %1 所在的文件夹写入磁盘</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>无法检查 %1</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>不是常规文件：%1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>文件过大，无法重写：%1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>只读文件 %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>内存不足，无法重写 %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Velturine 1.0 的最高纪录保持者是
%1，用时 %2 秒。</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>再试一次！</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>新纪录：%1 秒。</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>最高纪录</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>玩家名称</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>我的图片</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>图片 %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>秋日群山</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>吸蜜鹦鹉</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>弧形外墙</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>虎斑猫</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>划艇</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>太空行走</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>瓢虫</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>太阳能板</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>两只猎犬</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>雪鸮</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>岩石峭壁</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>咖啡杯</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>红玫瑰</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>夜色中的桥</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>沙滩浪花</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>斑马</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>小黄鸭</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>灯塔</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>架子鼓</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>小丑鱼</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>纸杯</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>老虎</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>考拉</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>木桶</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>水泥搅拌车</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>枫叶</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>蘑菇</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>跳伞者</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>山间溪流</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>因纽克石堆</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>沙丘草</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>大象</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>狐狸</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>红色汽车</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>无花果</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>小提琴</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>金盏花</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>风车</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>鹅卵石</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>中式帆船</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>海马</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>黄色小花</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>虎鲸</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>黄水仙</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>玉米田</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>北极熊</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>骆驼</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>金鱼</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>蒲公英</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>大猩猩</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>小号</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>矮牵牛</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>热气球</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>草莓</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>孔雀</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>巨嘴鸟</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>夕阳下的山丘</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>泰姬陵</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>青蛙</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>冠鹤</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>企鹅</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>鹈鹕</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>公鸡</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>绿头鸭</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>蝴蝶鱼</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>蜜蜂</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>蚱蜢</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>鬣蜥</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>海豚</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>海狮</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>棕熊</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>驼鹿</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>奶牛</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>绵羊</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>狮子</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>长颈鹿</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>珍珠鸡</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>犀牛</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>猪</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>哈士奇</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>松鼠</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>袋鼠</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>樱桃</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>百果馅饼</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>烤火鸡</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>葡萄</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>红毛丹</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>柠檬</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>橙子片</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>青柠片</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>菠萝</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>石榴</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>杏</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>番荔枝</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>牛油果</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>西兰花</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>圣诞布丁</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>辣椒</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>甜玉米</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>大蒜</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>牛肝菌</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>洋葱</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>生姜</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>柑橘片</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>核桃</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>无法读取图片集中的图片</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>文件夹 %1 至少需要 %2 张图片</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>照片</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>美食</translation>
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
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>玩家 %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>v. 1.0</source>
        <extracomment>The game&apos;s version, beside its name.</extracomment>
        <translation>v1.0</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>更多主题即将推出…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>我们的园丁，四季花开</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>最近更新  09/01/00</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velturine::BestTimesDialog</name>
    <message>
        <source>Rank</source>
        <extracomment>The Best Times table&apos;s column headers.</extracomment>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>已开始：%1     已完成：%2     已放弃：%3
总游戏时间：%4     平均用时：%5     最少步数：%6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>最佳时间</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>牌阵：</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>暂无记录</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>清除…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>清除最佳时间</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>要清除“%1”牌阵的最佳时间和统计数据吗？最高纪录会保留。</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>失误</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>平均失误：%1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>不成对</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>配对成功</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>配对成功：%1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>完成，用时 %1，共 %2 步。新纪录：%3 秒</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>完成，用时 %1，共 %2 步</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1，边框</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>背面朝上</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>正面朝上</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>正面朝上：%1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>已配对</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>已配对：%1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>已暂停

按 P 键或点击继续</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>已遮盖</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>对战电脑</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>胜</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>平</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>负</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>局数</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>平</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>最近十局</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>你的图片文件夹位于：</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>桌面无法打开你的图片文件夹。它位于：</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>直接放在此文件夹中的图片会作为“我的图片”来玩；在其中新建的每个文件夹都是一个独立的图片集。每个图片集至少需要 %n 张图片，尺寸不限。</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velturine::InputDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>最佳时间(&amp;T)…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>已用时间：</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>已用时间</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>最佳时间(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>键盘操作(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>减少闪烁(&amp;R)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1（至少需要 %2 张图片）</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1（超出屏幕大小）</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>最高纪录(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>“%1”中能读取的图片太少，不够此牌阵使用。游戏将改用“照片”继续。</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>现代外观(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全屏(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>声音(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>每日牌局(&amp;D)</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>按代码开局(&amp;O)…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>按代码开局</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>某一天的代码，例如 %1：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>“%1”不是此处可选牌阵的每日牌局代码。</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 步</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>1 次失误</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>%n 次失误</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>完美记忆 %1</translation>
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
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velturine::NamesDialog</name>
    <message>
        <source>Names</source>
        <extracomment>The caption of the dialog that names the players (Game, Players, Names...).</extracomment>
        <translation>名字</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>玩家 1(&amp;1)：</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>玩家 2(&amp;2)：</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>玩家 3(&amp;3)：</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>玩家 4(&amp;4)：</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>图片(&amp;P)</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1（正在统计图片…）</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1（至少需要 %2 张图片）</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>此文件夹至少需要 %1 张图片</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>打开图片文件夹</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>添加文件夹(&amp;A)…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>移除此文件夹</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>一名玩家(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>两名玩家(&amp;T)</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>三名玩家(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>四名玩家(&amp;F)</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>对战电脑：简单(&amp;E)</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>对战电脑：中等(&amp;M)</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>对战电脑：困难(&amp;H)</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>玩家(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>名字(&amp;N)…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>记分板</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n 对</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1，%2，轮到</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>轮到电脑</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>轮到%1</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1找到一对</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>平局：%1，各 %n 对。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>平局：%1，各 %n 对。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1 以 %n 对获胜。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1 以 %n 对获胜。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>The result box: after the winner, each other player&apos;s name (%1) and pairs (%2, &quot;2 pairs&quot;).</extracomment>
        <translation>%1：%2。</translation>
    </message>
</context>
<context>
    <name>velturine::TimesChart</name>
    <message>
        <source>Recent finishing times</source>
        <extracomment>The chart&apos;s name for a screen reader, as it shows times or slips.</extracomment>
        <translation>最近的完成用时</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>还没有完成的游戏</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>1 次完成用时：%1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>最近 %1 次完成用时，最佳 %2，最近一次 %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>最近的失误</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>最近 %1 局的失误，最少 %2，最近一局 %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>第 %1 局（共 %2 局）：%3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>第 %1 局（共 %2 局）：%3，%4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>失误</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1：%2 至 %3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>最佳 %1 · 平均 %2</translation>
    </message>
</context>
<context>
    <name>velturine::WindowSound</name>
    <message>
        <source>&amp;Loud</source>
        <translation>大(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Soft</source>
        <translation>小(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>音量(&amp;V)</translation>
    </message>
</context>
</TS>
