"""The Traditional Chinese set: the Simplified text through opencc s2tw, then the mends below. Every generator
that converts goes through to_traditional, so a mend holds in the tables, the event graphs and the generated
dictionary blocks alike; tools/check_text_keys.py fails when a wrong form stands in any Traditional text."""
import subprocess

# Where the character-by-character conversion picks the wrong Traditional form for the sense the text means,
# or keeps a Mainland word a Traditional reader says otherwise: the phrase as it should read. Each wrong form
# is long enough to mean only the wrong sense, so it is mended wherever it stands.
MENDS = [
    # A beard or whiskers, not "must"; a ferryman, not a porter; to wash down, not to charge; ...
    ("捋須", "捋鬚"), ("撫須", "撫鬚"), ("須上常有", "鬚上常有"), ("一頭髮狂", "一頭發狂"), ("隨手摺枝", "隨手折枝"),
    ("擦去菸灰", "擦去煙灰"), ("爹孃", "爹娘"), ("被託上了岸", "被托上了岸"), ("以性命相托", "以性命相託"),
    ("週轉", "周轉"), ("鬨笑", "哄笑"), ("硃紅", "朱紅"), ("衝倒的藥株", "沖倒的藥株"), ("怒氣衝衝", "怒氣沖沖"),
    ("舍寶保命", "捨寶保命"), ("緩緩遊過", "緩緩游過"), ("遊於淺水", "游於淺水"), ("遊動時", "游動時"),
    ("請你準他", "請你准他"), ("閤眼", "合眼"), ("船伕", "船夫"), ("默唸", "默念"), ("那壇酒", "那罈酒"),
    ("廢墟里", "廢墟裡"), ("拼死", "拚死"),
    # To return to the source, not a spiral; to turn back, not to circle; the bag on one's back, not to carry;
    # to hold up from below, not to entrust; to tie, not a system; to recover, not to reply; to feed.
    ("迴歸", "回歸"), ("迴轉一口氣", "回轉一口氣"), ("揹包", "背包"), ("揹負", "背負"), ("託著", "托著"),
    ("系在劍柄", "繫在劍柄"), ("氣血回覆", "氣血回復"), ("回合回覆", "回合回復"), ("再喂", "再餵"), ("防御", "防禦"),
    # Only, not the counter of animals; and the counter where it is one.
    ("別隻顧著", "別只顧著"), ("3只靈獸", "3隻靈獸"), ("4只靈獸", "4隻靈獸"), ("5只靈獸", "5隻靈獸"),
    ("6只靈獸", "6隻靈獸"),
    # A terrace as every other one is written; an account as a Traditional reader writes it.
    ("射日台", "射日臺"), ("進賬", "進帳"),
    # Mainland words.
    ("視頻", "影片"), ("網絡", "網路"), ("連接異常", "連線異常"), ("未連接", "未連線"), ("屏幕", "螢幕"),
    ("主界面", "主介面"), ("修煉界面", "修煉介面"), ("創建角色界面", "建立角色介面"), ("數據", "資料"),
    ("模板", "範本"), ("加載", "載入"), ("郵箱", "信箱"), ("幾率", "機率"), ("保存遊戲", "儲存遊戲"),
    ("反饋問題", "回報問題"), ("調試", "除錯"), ("添加好友", "新增好友"), ("添加道侶", "新增道侶"),
    ("添加靈寵", "新增靈寵"), ("網頁地址", "網址"), ("尚未配置", "尚未設定"), ("禮物配置", "禮物設定"),
    ("設施配置", "設施設定"), ("商店配置", "商店設定"),
    # Quotation marks.
    ("“", "「"), ("”", "」"), ("‘", "『"), ("’", "』"),
]


def mend(text):
    for wrong, right in MENDS:
        text = text.replace(wrong, right)
    return text


def to_traditional(text):
    converted = subprocess.run(["opencc", "-c", "s2tw.json"], input=text, capture_output=True, text=True,
                               check=True).stdout
    return mend(converted)


def wrong_forms(text):
    """The mended wrong forms that stand in `text`, as (wrong, right) pairs."""
    return [(wrong, right) for wrong, right in MENDS if wrong in text]
