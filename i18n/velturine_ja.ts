<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BestTimesKeeper</name>
    <message>
        <source>The best times could not be saved: %1</source>
        <extracomment>Above the Best Times table, and in the error box when the window closes; %1 says what went wrong.</extracomment>
        <translation>ベストタイムを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>プレイヤー名</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves.</source>
        <extracomment>A finish on a larger board that does not enter its best times: the time as the clock shows it (%1) and the number of turns (%2).</extracomment>
        <translation>%1、%2 手でクリアしました。</translation>
    </message>
    <message>
        <source>The best times file %1 cannot be read, so no times are saved until it is mended or removed. It is left as it is.</source>
        <extracomment>Above the Best Times table, and once in an error box; %1 is the file&apos;s path.</extracomment>
        <translation>ベストタイムのファイル %1 を読み込めません。修復するか削除するまで、タイムは保存されません。ファイルはそのまま残してあります。</translation>
    </message>
    <message>
        <source>The best times could not be cleared: %1</source>
        <extracomment>In an error box when the player&apos;s Reset in the Best Times dialog failed; %1 says why.</extracomment>
        <translation>ベストタイムを消去できませんでした：%1</translation>
    </message>
    <message>
        <source>Best Times</source>
        <extracomment>The caption and prompt of the name asked when a game enters the best times of a larger board.</extracomment>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Deal of %1, %2</source>
        <extracomment>A table of the Best Times dialog for the deal of a day: the date (%1, &quot;2027-01-02&quot;) and the board&apos;s title (%2).</extracomment>
        <translation>%1 の日替わり配置、%2</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>&amp;Classic 4 × 3</source>
        <translation>クラシック 4 × 3(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Medium 4 × 4</source>
        <translation>中 4 × 4(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large 6 × 4</source>
        <translation>大 6 × 4(&amp;L)</translation>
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
        <translation>やさしい</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>%1 cannot be read: the results against the computer are not saved.</source>
        <extracomment>Above the results against the computer; %1 is the file&apos;s path.</extracomment>
        <translation>%1 を読み込めません。コンピューターとの対戦結果は保存されません。</translation>
    </message>
    <message>
        <source>The results against the computer could not be saved: %1</source>
        <extracomment>Above the results against the computer; %1 says what went wrong.</extracomment>
        <translation>コンピューターとの対戦結果を保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>DayDealMode</name>
    <message>
        <source>%1 · Deal of %2</source>
        <extracomment>The window&apos;s title while a deal of the day is played: the game&apos;s title (%1) and the day&apos;s code (%2, &quot;2027-01-02 4x3&quot;).</extracomment>
        <translation>%1 · %2 の日替わり配置</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <extracomment>A number in the record file that does not read as one; %1 is the text found.</extracomment>
        <translation>「%1」は有効な整数ではありません</translation>
    </message>
    <message>
        <source>Unexpected error.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot follow the link %1</source>
        <translation>リンク %1 をたどれません</translation>
    </message>
    <message>
        <source>Too many links at %1</source>
        <translation>%1 のリンクが多すぎます</translation>
    </message>
    <message>
        <source>Cannot create a file beside %1</source>
        <translation>%1 と同じ場所にファイルを作成できません</translation>
    </message>
    <message>
        <source>Cannot set the permissions for %1</source>
        <translation>%1 のアクセス権を設定できません</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>%1 をディスクに書き出せません</translation>
    </message>
    <message>
        <source>Cannot name the new version of %1</source>
        <translation>%1 の新しい版に名前を付けられません</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 を置き換えられません</translation>
    </message>
    <message>
        <source>Cannot flush the folder of %1</source>
        <translation>%1 のフォルダーをディスクに書き出せません</translation>
    </message>
    <message>
        <source>Cannot examine %1</source>
        <translation>%1 を調べられません</translation>
    </message>
    <message>
        <source>Not a regular file: %1</source>
        <translation>通常のファイルではありません：%1</translation>
    </message>
    <message>
        <source>Too large to rewrite: %1</source>
        <translation>大きすぎて書き換えられません：%1</translation>
    </message>
    <message>
        <source>Read-only file %1</source>
        <translation>読み取り専用のファイルです：%1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Not enough memory to rewrite %1</source>
        <translation>メモリが足りないため %1 を書き換えられません</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Velturine 1.0 top record is for 
%1 with %2 seconds.</source>
        <extracomment>The File menu&apos;s &quot;Top record&quot;: the record holder&apos;s name (%1) and time in seconds (%2). The line break stays where it is.</extracomment>
        <translation>Velturine 1.0 の最高記録は
%1 さんの %2 秒です。</translation>
    </message>
    <message>
        <source>Try it again !</source>
        <extracomment>Shown when the clock passes an hour and starts again from zero.</extracomment>
        <translation>もう一度挑戦しましょう！</translation>
    </message>
    <message>
        <source>New record %1 seconds.</source>
        <extracomment>%1 is the new record time in seconds.</extracomment>
        <translation>新記録です：%1 秒</translation>
    </message>
    <message>
        <source>Top score</source>
        <extracomment>The caption and the prompt of the name asked for a new top record.</extracomment>
        <translation>最高記録</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>プレイヤー名</translation>
    </message>
</context>
<context>
    <name>PictureCatalog</name>
    <message>
        <source>My Pictures</source>
        <translation>マイピクチャ</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>Picture %1</source>
        <extracomment>A picture of a shipped set without a name; %1 is its number.</extracomment>
        <translation>画像 %1</translation>
    </message>
    <message>
        <source>Autumn mountains</source>
        <translation>秋の山</translation>
    </message>
    <message>
        <source>Lorikeet</source>
        <translation>ゴシキセイガイインコ</translation>
    </message>
    <message>
        <source>Curved facade</source>
        <translation>曲線のファサード</translation>
    </message>
    <message>
        <source>Tabby cat</source>
        <translation>トラ猫</translation>
    </message>
    <message>
        <source>Rowing boats</source>
        <translation>手こぎボート</translation>
    </message>
    <message>
        <source>Spacewalk</source>
        <translation>船外活動</translation>
    </message>
    <message>
        <source>Ladybird</source>
        <translation>テントウムシ</translation>
    </message>
    <message>
        <source>Solar panels</source>
        <translation>ソーラーパネル</translation>
    </message>
    <message>
        <source>Two spaniels</source>
        <translation>2匹のスパニエル</translation>
    </message>
    <message>
        <source>Snowy owl</source>
        <translation>シロフクロウ</translation>
    </message>
    <message>
        <source>Rocky cliff</source>
        <translation>岩の崖</translation>
    </message>
    <message>
        <source>Coffee cup</source>
        <translation>コーヒーカップ</translation>
    </message>
    <message>
        <source>Red rose</source>
        <translation>赤いバラ</translation>
    </message>
    <message>
        <source>Bridge at night</source>
        <translation>夜の橋</translation>
    </message>
    <message>
        <source>Waves on sand</source>
        <translation>砂浜の波</translation>
    </message>
    <message>
        <source>Zebra</source>
        <translation>シマウマ</translation>
    </message>
    <message>
        <source>Rubber duck</source>
        <translation>アヒルのおもちゃ</translation>
    </message>
    <message>
        <source>Lighthouse</source>
        <translation>灯台</translation>
    </message>
    <message>
        <source>Drum kit</source>
        <translation>ドラムセット</translation>
    </message>
    <message>
        <source>Clownfish</source>
        <translation>クマノミ</translation>
    </message>
    <message>
        <source>Paper cups</source>
        <translation>紙コップ</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>トラ</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>コアラ</translation>
    </message>
    <message>
        <source>Wooden bucket</source>
        <translation>木の桶</translation>
    </message>
    <message>
        <source>Cement mixer</source>
        <translation>ミキサー車</translation>
    </message>
    <message>
        <source>Maple leaf</source>
        <translation>カエデの葉</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>キノコ</translation>
    </message>
    <message>
        <source>Parachutist</source>
        <translation>パラシュート降下</translation>
    </message>
    <message>
        <source>Mountain stream</source>
        <translation>渓流</translation>
    </message>
    <message>
        <source>Inukshuk</source>
        <translation>イヌクシュク</translation>
    </message>
    <message>
        <source>Dune grass</source>
        <translation>砂丘の草</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>ゾウ</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>キツネ</translation>
    </message>
    <message>
        <source>Red car</source>
        <translation>赤い車</translation>
    </message>
    <message>
        <source>Fig</source>
        <translation>イチジク</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation>バイオリン</translation>
    </message>
    <message>
        <source>Marigold</source>
        <translation>キンセンカ</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>風車</translation>
    </message>
    <message>
        <source>Pebbles</source>
        <translation>小石</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Sailing junk</source>
        <translation>ジャンク船</translation>
    </message>
    <message>
        <source>Seahorse</source>
        <translation>タツノオトシゴ</translation>
    </message>
    <message>
        <source>Yellow flower</source>
        <translation>黄色い花</translation>
    </message>
    <message>
        <source>Orca</source>
        <translation>シャチ</translation>
    </message>
    <message>
        <source>Daffodil</source>
        <translation>スイセン</translation>
    </message>
    <message>
        <source>Cornfield</source>
        <translation>トウモロコシ畑</translation>
    </message>
    <message>
        <source>Polar bear</source>
        <translation>ホッキョクグマ</translation>
    </message>
    <message>
        <source>Camel</source>
        <translation>ラクダ</translation>
    </message>
    <message>
        <source>Goldfish</source>
        <translation>金魚</translation>
    </message>
    <message>
        <source>Dandelions</source>
        <translation>タンポポ</translation>
    </message>
    <message>
        <source>Gorilla</source>
        <translation>ゴリラ</translation>
    </message>
    <message>
        <source>Trumpet</source>
        <translation>トランペット</translation>
    </message>
    <message>
        <source>Petunia</source>
        <translation>ペチュニア</translation>
    </message>
    <message>
        <source>Hot-air balloon</source>
        <translation>熱気球</translation>
    </message>
    <message>
        <source>Paint brushes</source>
        <translation>絵筆</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>イチゴ</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>クジャク</translation>
    </message>
    <message>
        <source>Toucan</source>
        <translation>オオハシ</translation>
    </message>
    <message>
        <source>Sunset hills</source>
        <translation>夕暮れの丘</translation>
    </message>
    <message>
        <source>Taj Mahal</source>
        <translation>タージ・マハル</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>カエル</translation>
    </message>
    <message>
        <source>Crowned crane</source>
        <translation>カンムリヅル</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>ペンギン</translation>
    </message>
    <message>
        <source>Pelican</source>
        <translation>ペリカン</translation>
    </message>
    <message>
        <source>Rooster</source>
        <translation>オンドリ</translation>
    </message>
    <message>
        <source>Mallard</source>
        <translation>マガモ</translation>
    </message>
    <message>
        <source>Butterflyfish</source>
        <translation>チョウチョウウオ</translation>
    </message>
    <message>
        <source>Honey bee</source>
        <translation>ミツバチ</translation>
    </message>
    <message>
        <source>Grasshopper</source>
        <translation>バッタ</translation>
    </message>
    <message>
        <source>Iguana</source>
        <translation>イグアナ</translation>
    </message>
    <message>
        <source>Dolphin</source>
        <translation>イルカ</translation>
    </message>
    <message>
        <source>Sea lion</source>
        <translation>アシカ</translation>
    </message>
    <message>
        <source>Brown bear</source>
        <translation>ヒグマ</translation>
    </message>
    <message>
        <source>Moose</source>
        <translation>ヘラジカ</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>ウシ</translation>
    </message>
    <message>
        <source>Sheep</source>
        <translation>ヒツジ</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>ライオン</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>キリン</translation>
    </message>
    <message>
        <source>Guineafowl</source>
        <translation>ホロホロチョウ</translation>
    </message>
    <message>
        <source>Rhinoceros</source>
        <translation>サイ</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>ブタ</translation>
    </message>
    <message>
        <source>Husky</source>
        <translation>ハスキー犬</translation>
    </message>
    <message>
        <source>Squirrel</source>
        <translation>リス</translation>
    </message>
    <message>
        <source>Kangaroo</source>
        <translation>カンガルー</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>サクランボ</translation>
    </message>
    <message>
        <source>Mince pie</source>
        <translation>ミンスパイ</translation>
    </message>
    <message>
        <source>Roast turkey</source>
        <translation>ローストターキー</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>ブドウ</translation>
    </message>
    <message>
        <source>Rambutans</source>
        <translation>ランブータン</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>レモン</translation>
    </message>
    <message>
        <source>Orange slices</source>
        <translation>オレンジの輪切り</translation>
    </message>
    <message>
        <source>Lime slice</source>
        <translation>ライムの輪切り</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>パイナップル</translation>
    </message>
    <message>
        <source>Pomegranate</source>
        <translation>ザクロ</translation>
    </message>
    <message>
        <source>Apricot</source>
        <translation>アンズ</translation>
    </message>
    <message>
        <source>Custard apple</source>
        <translation>バンレイシ</translation>
    </message>
    <message>
        <source>Avocado</source>
        <translation>アボカド</translation>
    </message>
    <message>
        <source>Broccoli</source>
        <translation>ブロッコリー</translation>
    </message>
    <message>
        <source>Christmas pudding</source>
        <translation>クリスマスプディング</translation>
    </message>
    <message>
        <source>Chilli pepper</source>
        <translation>唐辛子</translation>
    </message>
    <message>
        <source>Sweetcorn</source>
        <translation>スイートコーン</translation>
    </message>
    <message>
        <source>Garlic</source>
        <translation>ニンニク</translation>
    </message>
    <message>
        <source>Ceps</source>
        <translation>ポルチーニ</translation>
    </message>
    <message>
        <source>Onion</source>
        <translation>タマネギ</translation>
    </message>
    <message>
        <source>Ginger root</source>
        <translation>ショウガ</translation>
    </message>
    <message>
        <source>Citrus slices</source>
        <translation>柑橘の輪切り</translation>
    </message>
    <message>
        <source>Walnut</source>
        <translation>クルミ</translation>
    </message>
</context>
<context>
    <name>PictureSets</name>
    <message>
        <source>Failed to read ImageList data from stream</source>
        <translation>画像セットの画像を読み込めませんでした</translation>
    </message>
    <message>
        <source>The folder %1 needs at least %2 pictures</source>
        <translation>フォルダー %1 には %2 枚以上の画像が必要です</translation>
    </message>
    <message>
        <source>Photos</source>
        <extracomment>The name of a picture set of the game&apos;s own, in the Pictures menu.</extracomment>
        <translation>写真</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食べ物</translation>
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
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>TurnOrder</name>
    <message>
        <source>Computer</source>
        <extracomment>The computer opponent&apos;s name.</extracomment>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Player %1</source>
        <extracomment>A player&apos;s name until the people give their own; %1 is 1 to 4.</extracomment>
        <translation>プレイヤー %1</translation>
    </message>
</context>
<context>
    <name>velturine::AboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>v. 1.0</source>
        <extracomment>The game&apos;s version, beside its name.</extracomment>
        <translation>Ver. 1.0</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>ウェブ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>More themes comming...</source>
        <extracomment>A promise of more picture sets to come.</extracomment>
        <translation>新しいテーマも近日登場…</translation>
    </message>
    <message>
        <source>Our gardener, always in bloom</source>
        <extracomment>The tip of the hidden portrait of the game&apos;s maker.</extracomment>
        <translation>いつも満開、うちの庭師</translation>
    </message>
    <message>
        <source>Last update  09/01/00</source>
        <extracomment>The date of the last update, written as it always has been; two spaces before it.</extracomment>
        <translation>最終更新  09/01/00</translation>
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
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Games started: %1     Finished: %2     Given up: %3
Time played: %4     Average time: %5     Fewest moves: %6</source>
        <extracomment>The statistics under the Best Times table, in two lines: games started (%1), finished (%2) and given up (%3); the time played in all (%4), the average finishing time (%5) and the fewest moves of a finish (%6). Five spaces part the figures of a line.</extracomment>
        <translation>開始：%1     クリア：%2     ギブアップ：%3
総プレイ時間：%4     平均タイム：%5     最少手数：%6</translation>
    </message>
    <message>
        <source>Best Times</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>盤面：</translation>
    </message>
    <message>
        <source>No times yet</source>
        <translation>まだ記録がありません</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>消去…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Reset Best Times</source>
        <translation>ベストタイムの消去</translation>
    </message>
    <message>
        <source>Clear the best times and statistics of the %1 board? The top record is kept.</source>
        <extracomment>%1 is the board&apos;s title (&quot;Classic 4 × 3&quot;).</extracomment>
        <translation>盤面「%1」のベストタイムと統計を消去しますか？最高記録は残ります。</translation>
    </message>
    <message>
        <source>Slips</source>
        <extracomment>The column of the turns a player who forgot nothing would not have played.</extracomment>
        <translation>ミス</translation>
    </message>
    <message>
        <source>Average slips: %1</source>
        <extracomment>A third line of the statistics: the average slips of a finished game.</extracomment>
        <translation>平均ミス数: %1</translation>
    </message>
    <message>
        <source>Times</source>
        <extracomment>What the chart shows.</extracomment>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
</context>
<context>
    <name>velturine::BoardView</name>
    <message>
        <source>Not a pair</source>
        <extracomment>Said to a screen reader after a turn of two different pictures.</extracomment>
        <translation>ペアではありません</translation>
    </message>
    <message>
        <source>Pair found</source>
        <extracomment>Said to a screen reader after a turn; %1 is the picture&apos;s name.</extracomment>
        <translation>ペア成立</translation>
    </message>
    <message>
        <source>Pair found: %1</source>
        <translation>ペア成立：%1</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves. New record %3 seconds</source>
        <extracomment>Said to a screen reader at the end of a game: the time as the clock shows it (%1) and the number of turns (%2); the second text also names the new top record in seconds (%3).</extracomment>
        <translation>%1、%2 手でクリアしました。新記録 %3 秒です</translation>
    </message>
    <message>
        <source>Finished in %1 with %2 moves</source>
        <translation>%1、%2 手でクリアしました</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <extracomment>A tile&apos;s name for a screen reader: its row and column, from 1.</extracomment>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>%1, frame</source>
        <extracomment>The frame around a tile; %1 is the tile&apos;s name (&quot;Row 2, column 3&quot;).</extracomment>
        <translation>%1、枠</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>A tile&apos;s state for a screen reader; %1 is the name of its picture.</extracomment>
        <translation>裏向き</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>表向き</translation>
    </message>
    <message>
        <source>face up: %1</source>
        <translation>表向き：%1</translation>
    </message>
    <message>
        <source>matched</source>
        <extracomment>A tile of a pair found, for a screen reader; %1 is its picture&apos;s name.</extracomment>
        <translation>ペア済み</translation>
    </message>
    <message>
        <source>matched: %1</source>
        <translation>ペア済み：%1</translation>
    </message>
    <message>
        <source>Paused

Press P or click to go on</source>
        <extracomment>Covers the board during a pause; P is the key of Game &gt; Pause.</extracomment>
        <translation>一時停止中

P キーを押すかクリックすると再開します</translation>
    </message>
    <message>
        <source>covered</source>
        <extracomment>Every tile&apos;s state for a screen reader while the game is paused.</extracomment>
        <translation>隠れています</translation>
    </message>
</context>
<context>
    <name>velturine::ComputerResultsView</name>
    <message>
        <source>Against the computer</source>
        <extracomment>The heading of the Best Times dialog&apos;s section of games against the computer.</extracomment>
        <translation>コンピューターとの対戦</translation>
    </message>
    <message>
        <source>W</source>
        <comment>a game won against the computer</comment>
        <translation>勝</translation>
    </message>
    <message>
        <source>D</source>
        <comment>a game against the computer drawn</comment>
        <translation>分</translation>
    </message>
    <message>
        <source>L</source>
        <comment>a game lost against the computer</comment>
        <translation>負</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The columns of the games against the computer, one row per level.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>対戦数</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Last ten</source>
        <translation>直近10戦</translation>
    </message>
</context>
<context>
    <name>velturine::FolderDialog</name>
    <message>
        <source>Pictures Folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>Your pictures folder is:</source>
        <translation>画像フォルダーの場所：</translation>
    </message>
    <message>
        <source>The desktop could not open your pictures folder. It is here:</source>
        <translation>デスクトップで画像フォルダーを開けませんでした。場所はこちらです：</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message numerus="yes">
        <source>Pictures put straight into this folder are played as “My Pictures”; each folder made inside it is a set of its own. A set needs at least %n pictures, of any size.</source>
        <translation>
            <numerusform>このフォルダーに直接入れた画像は「マイピクチャ」として遊べます。中に作ったフォルダーは、それぞれが別のセットになります。1 つのセットには %n 枚以上の画像が必要です（サイズは問いません）。</numerusform>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>ベストタイム(&amp;T)…</translation>
    </message>
</context>
<context>
    <name>velturine::MainWindow</name>
    <message>
        <source>Elapsed time :</source>
        <extracomment>The caption left of the game clock.</extracomment>
        <translation>経過時間：</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <extracomment>What a screen reader says the game clock is.</extracomment>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>Best &amp;Times...</source>
        <translation>ベストタイム(&amp;T)…</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Play</source>
        <translation>キーボード操作(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Reduce Flashing</source>
        <translation>点滅を抑える(&amp;R)</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A board the picture set in play is too small for: the board&apos;s menu text (%1) and the number of pictures it needs (%2).</extracomment>
        <translation>%1（画像が %2 枚以上必要）</translation>
    </message>
    <message>
        <source>%1 (too large for this screen)</source>
        <extracomment>A board whose window would not fit on the screen; %1 is the board&apos;s menu text.</extracomment>
        <translation>%1（この画面には大きすぎます）</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Top record</source>
        <translation>最高記録(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Too few of the pictures in &quot;%1&quot; can be read for this board. The game goes on with Photos.</source>
        <translation>「%1」には、この盤面で使える画像が足りません。「写真」でゲームを続けます。</translation>
    </message>
    <message>
        <source>&amp;Modern Look</source>
        <translation>モダンな外観(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>全画面表示(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>サウンド(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Deal of the Day</source>
        <translation>日替わり配置(&amp;D)</translation>
    </message>
    <message>
        <source>Deal by C&amp;ode...</source>
        <translation>コードで配置(&amp;O)…</translation>
    </message>
    <message>
        <source>Deal by Code</source>
        <extracomment>The caption and prompt of the dialog that plays the deal of a day&apos;s code, as a friend gives it.</extracomment>
        <translation>コードで配置</translation>
    </message>
    <message>
        <source>A day&apos;s code, such as %1:</source>
        <translation>日のコード（例: %1）:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the code of a day&apos;s deal on a board offered here.</source>
        <extracomment>When the typed code names no day or no board this screen offers.</extracomment>
        <translation>「%1」は、ここで選べる盤面の日替わり配置のコードではありません。</translation>
    </message>
</context>
<context>
    <name>velturine::MemoryLine</name>
    <message>
        <source>1 turn</source>
        <translation>1 手</translation>
    </message>
    <message numerus="yes">
        <source>%n turns</source>
        <translation>
            <numerusform>%n 手</numerusform>
        </translation>
    </message>
    <message>
        <source>1 slip</source>
        <translation>ミス 1 回</translation>
    </message>
    <message numerus="yes">
        <source>%n slips</source>
        <translation>
            <numerusform>ミス %n 回</numerusform>
        </translation>
    </message>
    <message>
        <source>perfect memory %1</source>
        <extracomment>After a game: the turns a player with perfect memory takes on this board on average (%1, one decimal).</extracomment>
        <translation>完全な記憶 %1</translation>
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
        <translation>お知らせ</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Player &amp;1:</source>
        <translation>プレイヤー 1(&amp;1)：</translation>
    </message>
    <message>
        <source>Player &amp;2:</source>
        <translation>プレイヤー 2(&amp;2)：</translation>
    </message>
    <message>
        <source>Player &amp;3:</source>
        <translation>プレイヤー 3(&amp;3)：</translation>
    </message>
    <message>
        <source>Player &amp;4:</source>
        <translation>プレイヤー 4(&amp;4)：</translation>
    </message>
</context>
<context>
    <name>velturine::PictureMenu</name>
    <message>
        <source>&amp;Pictures</source>
        <translation>画像(&amp;P)</translation>
    </message>
    <message>
        <source>%1 (counting pictures...)</source>
        <extracomment>A folder of the player&apos;s whose pictures are still being counted.</extracomment>
        <translation>%1（画像を数えています…）</translation>
    </message>
    <message>
        <source>%1 (needs at least %2 pictures)</source>
        <extracomment>A folder of the player&apos;s with too few pictures: its name (%1) and the number of pictures a set needs (%2).</extracomment>
        <translation>%1（画像が %2 枚以上必要）</translation>
    </message>
    <message>
        <source>This folder needs at least %1 pictures</source>
        <translation>このフォルダーには %1 枚以上の画像が必要です</translation>
    </message>
    <message>
        <source>Open Pictures Folder</source>
        <translation>画像フォルダーを開く</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <extracomment>The title of the folder chooser that &quot;Add a Folder...&quot; opens.</extracomment>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>&amp;Add a Folder...</source>
        <extracomment>Adds a folder from anywhere as a picture set of the player&apos;s.</extracomment>
        <translation>フォルダーを追加(&amp;A)…</translation>
    </message>
    <message>
        <source>Remove This Folder</source>
        <extracomment>Takes the added folder in play off the menu; its pictures stay where they are.</extracomment>
        <translation>このフォルダーを外す</translation>
    </message>
</context>
<context>
    <name>velturine::PlayersMenu</name>
    <message>
        <source>&amp;One Player</source>
        <translation>1人で遊ぶ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Two Players</source>
        <translation>2人で遊ぶ(&amp;T)</translation>
    </message>
    <message>
        <source>Th&amp;ree Players</source>
        <translation>3人で遊ぶ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Four Players</source>
        <translation>4人で遊ぶ(&amp;F)</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Easy</source>
        <translation>コンピューターと対戦：やさしい(&amp;E)</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Medium</source>
        <translation>コンピューターと対戦：ふつう(&amp;M)</translation>
    </message>
    <message>
        <source>Against the Computer: &amp;Hard</source>
        <translation>コンピューターと対戦：むずかしい(&amp;H)</translation>
    </message>
    <message>
        <source>Pla&amp;yers</source>
        <translation>プレイヤー(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Names...</source>
        <translation>名前(&amp;N)…</translation>
    </message>
</context>
<context>
    <name>velturine::Scoreboard</name>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last two names of a list: &quot;Ada and Bob&quot;.</extracomment>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list before its last two: &quot;Ada, Bob&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <extracomment>What a screen reader calls the row of players&apos; names and pairs.</extracomment>
        <translation>スコアボード</translation>
    </message>
    <message numerus="yes">
        <source>%n pair</source>
        <extracomment>A player&apos;s pairs on the scoreboard, one.</extracomment>
        <translation>
            <numerusform>%n ペア</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs</source>
        <extracomment>A player&apos;s pairs on the scoreboard, none or more than one.</extracomment>
        <translation>
            <numerusform>%n ペア</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, to play</source>
        <extracomment>A player&apos;s place on the scoreboard, read by a screen reader: the name (%1), the pairs (%2), whose turn it is.</extracomment>
        <translation>%1、%2、手番</translation>
    </message>
    <message>
        <source>The computer&apos;s turn</source>
        <extracomment>Said to a screen reader when the computer opponent begins its turn.</extracomment>
        <translation>コンピューターの番です</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <extracomment>Said to a screen reader at a change of turn; %1 is the player&apos;s name.</extracomment>
        <translation>%1の番です</translation>
    </message>
    <message>
        <source>%1 found a pair</source>
        <extracomment>Said to a screen reader when a player finds a pair; %1 is the name.</extracomment>
        <translation>%1がペアを見つけました</translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pair each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs, one each.</extracomment>
        <translation>
            <numerusform>引き分け：%1、各 %n ペア。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A draw: %1, %n pairs each.</source>
        <extracomment>The result box of a draw: the names (%1, &quot;Ada and Bob&quot;) and their pairs each.</extracomment>
        <translation>
            <numerusform>引き分け：%1、各 %n ペア。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pair.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs, one.</extracomment>
        <translation>
            <numerusform>%1の勝ち（%n ペア）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wins with %n pairs.</source>
        <extracomment>The result box: the winner&apos;s name (%1) and pairs.</extracomment>
        <translation>
            <numerusform>%1の勝ち（%n ペア）。</numerusform>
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
        <translation>最近のクリアタイム</translation>
    </message>
    <message>
        <source>No finished games yet</source>
        <translation>クリアしたゲームはまだありません</translation>
    </message>
    <message>
        <source>1 finishing time, %1</source>
        <extracomment>The chart&apos;s summary for a screen reader; %1 is the time.</extracomment>
        <translation>クリアタイム 1 件：%1</translation>
    </message>
    <message>
        <source>Last %1 finishing times, best %2, latest %3</source>
        <extracomment>The chart&apos;s summary for a screen reader: how many times it shows (%1), the best (%2) and the latest (%3).</extracomment>
        <translation>直近 %1 件のクリアタイム、ベスト %2、最新 %3</translation>
    </message>
    <message>
        <source>Recent slips</source>
        <translation>最近のミス</translation>
    </message>
    <message>
        <source>Slips of the last %1 games, fewest %2, latest %3</source>
        <extracomment>The slips chart&apos;s summary for a screen reader: how many games it shows (%1), the fewest slips (%2) and the latest game&apos;s (%3).</extracomment>
        <translation>直近 %1 ゲームのミス、最少 %2、最新 %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3</source>
        <extracomment>One point of the chart: the game&apos;s place (%1) among all shown (%2) and its time or slips (%3); the second text adds its date (%4).</extracomment>
        <translation>%2 ゲーム中 %1 番目: %3</translation>
    </message>
    <message>
        <source>Game %1 of %2: %3, %4</source>
        <translation>%2 ゲーム中 %1 番目: %3、%4</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The chart&apos;s axis: what the heights are.</extracomment>
        <translation>タイム</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>ミス</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <extracomment>Above the chart: its axis (%1) and the range it spans, from zero (%2) to the largest value shown (%3).</extracomment>
        <translation>%1: %2～%3</translation>
    </message>
    <message>
        <source>best %1 · average %2</source>
        <extracomment>Above the chart: its best value (%1) and the average (%2).</extracomment>
        <translation>ベスト %1 · 平均 %2</translation>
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
