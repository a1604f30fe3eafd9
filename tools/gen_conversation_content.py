#!/usr/bin/env python3
"""Writes the conversation dates' content from the scripts below: the stage tables
(assets/tables/ChatStageMaster.json, TalkStageMaster.json), their texts in the text table (keys
CHAT_* and TALK_*, English and Simplified Chinese) and a stage solution per stage
(assets/data/chat/ChatStageNNSolution.json, assets/data/talk/TalkStageNNSolution.json) whose waits
follow the scenes' pace: her typing takes 1.5 s before each of her chat lines, and a second passes
before every item of a talk.

A script is a list of items: G(...) her turn, one entry per answer of the last choice (a shorter list
falls back to its first entry), P(...) the boy's choice. An entry is ("中文", "English") or a marker,
CLEAR or MISS. Every stage has the picks that win it and named picks that lose it, written in the
order the answers are thought of (the winning one usually first); "right" says where each winning pick
is shown among its answers, so that the right answer is not always the top one. The other answers keep
their order, and her replies and the losing picks follow the answers to their places.

Usage: tools/gen_conversation_content.py (from the repository root), then
       tools/format_stage_solution.py assets/data/chat/*.json assets/data/talk/*.json
"""
import json
from tool_output import writing  # noqa: E402
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
CLEAR = "CLEAR"
MISS = "MISS"

TYPING = 1.5       # ChatScene::TypingSeconds
PAUSE = 1.0        # TalkScene::ItemPause
MARGIN = 0.35      # a tap comes this long after the answers open
FRAME = 1.0 / 60.0


def G(*entries):
    return ("girl", list(entries))


def P(*options):
    return ("player", list(options))


CHAT = [
    {"title": ("书店里的女孩", "The girl from the bookshop"),
     "script": [
         G(("嗨！我是昨天在书店认识的那个女生～", "Hi! I'm the girl you met at the bookshop yesterday~")),
         P(("当然记得你！很高兴收到你的消息。", "Of course I remember! So glad you texted."),
           ("哪个女生？我每天认识很多人。", "Which girl? I meet lots of people.")),
         G(CLEAR, MISS)],
     "solution": [0], "right": [1], "losing": {"which girl": [1]}},
    {"title": ("早安问候", "Good morning"),
     "script": [
         P(("早安！昨晚睡得好吗？", "Good morning! Did you sleep well?"),
           ("你怎么还没回我昨天的消息？", "Why didn't you answer me yesterday?"),
           ("起床了没", "u up")),
         G(("睡得很好，谢谢关心～", "Really well, thanks for asking~"), MISS, ("……刚醒。", "...Just woke up.")),
         P(("那今天下午一起喝杯咖啡吧？", "Shall we grab a coffee this afternoon?"),
           ("今天好无聊，你陪我聊天吧。", "I'm so bored today, keep me company.")),
         G(("好呀！三点见～", "Sure! See you at three~"), MISS),
         G(CLEAR)],
     "solution": [0, 0], "right": [2, 0], "losing": {"reproach at once": [1], "bored": [2, 1]}},
    {"title": ("周末计划", "Weekend plans"),
     "script": [
         G(("这个周末你有什么安排吗？", "Any plans for the weekend?")),
         P(("还没有，正想问你呢！", "Not yet, I was about to ask you!"),
           ("看你想做什么，我都可以。", "Whatever you like, I'm in."),
           ("我想去看新上映的电影。", "I want to see the new film.")),
         G(("太好了！", "Great!")),
         G(("我一直想去新开的游乐园，或者去看场电影。", "I've wanted to try the new amusement park, or maybe catch a film.")),
         P(("游乐园！我陪你坐摩天轮。", "The park! I'll ride the Ferris wheel with you."),
           ("电影吧，游乐园人太多。", "A film. The park's too crowded."),
           ("都行，你决定就好。", "Either's fine, you decide."),
           ("我周末其实要加班……", "Actually I have to work this weekend...")),
         G(("好耶！那就说定了！", "Yay! It's a date!"), ("嗯……好吧。", "Hmm... all right."),
           ("你总是让我决定……", "You always make me decide..."), MISS),
         G(CLEAR, MISS, MISS)],
     "solution": [1, 0], "right": [0, 2], "losing": {"working": [0, 3], "too crowded": [2, 1], "you decide": [0, 2]}},
    {"title": ("她的猫", "Her cat"),
     "script": [
         G(("我家猫咪今天把我的花瓶打碎了！", "My cat knocked over my vase today!")),
         P(("天哪，你没受伤吧？", "Oh no, are you hurt?"),
           ("哈哈，猫就是这样。", "Haha, cats will be cats."),
           ("你应该把猫送走。", "You should give the cat away.")),
         G(("没事，就是有点心疼花瓶。", "I'm fine, I just liked that vase."), ("嗯，它就是调皮。", "Yeah, she's naughty."),
           ("……你说什么？", "...What did you say?")),
         G(("你真贴心。", "You're so sweet."), ("可那是我妈妈送我的……", "But my mum gave it to me..."), MISS),
         G(("要不要下次来我家见见它？", "Want to come and meet her next time?"), MISS),
         P(("好啊！我给它带小鱼干。", "I'd love to! I'll bring her some treats."),
           ("我对猫毛过敏。", "I'm allergic to cats."),
           ("下次再说吧。", "Maybe some other time.")),
         G(("它一定会喜欢你的！", "She'll love you!"), MISS, MISS),
         P(("那这个周六怎么样？", "How about this Saturday?"), ("你定时间吧。", "You pick a time.")),
         G(CLEAR, MISS)],
     "solution": [0, 0, 0], "right": [1, 2, 0],
     "losing": {"cats will be cats": [1], "give it away": [2], "allergic": [0, 1], "you pick": [0, 0, 1]}},
    {"title": ("她的生日", "Her birthday"),
     "script": [
         G(("下周是我的生日哦。", "My birthday is next week, you know.")),
         P(("我知道！我早就记在日历上了。", "I know! It's been on my calendar for ages."),
           ("真的吗？几号？", "Really? What day?"),
           ("哦。", "Oh."),
           ("你想要什么礼物？直接说吧。", "What do you want? Just tell me.")),
         G(("哇，你居然记得！", "Wow, you remembered!"), ("十八号呀，要记住哦。", "The 18th! Don't forget."), MISS,
           ("说出来就没有惊喜了嘛。", "Then it wouldn't be a surprise.")),
         G(("你觉得我会喜欢什么呢？", "What do you think I'd like?")),
         P(("你上次说想要一本画册。", "You said you wanted an art book last time."),
           ("一束玫瑰怎么样？", "How about a bunch of roses?"),
           ("买个最贵的包给你！", "I'll get you the most expensive bag!"),
           ("礼物不重要，心意最重要。", "Gifts don't matter, it's the thought.")),
         G(("你竟然记得我说过的话！", "You remember what I said!"), ("玫瑰……也挺好的。", "Roses... that's nice too."),
           ("我不是那种人……", "I'm not that kind of girl..."), ("所以你不打算送了？", "So you won't give me anything?")),
         G(("那天你有空陪我吗？", "Will you be free to spend the day with me?"),
           ("那天你有空陪我吗？", "Will you be free to spend the day with me?"), MISS, MISS),
         P(("当然，我把整天都空出来。", "Of course, I've kept the whole day free."),
           ("晚上可以，白天要上班。", "In the evening. I work during the day.")),
         G(("那我们去看日落吧。", "Then let's watch the sunset."), ("嗯，晚上也好，那去看夜景吧。", "Mm, evening's fine. Let's see the city lights.")),
         P(("好，我来订观景台的位置。", "Great, I'll book a spot at the lookout."),
           ("那有什么好看的？", "What's so great about that?")),
         G(CLEAR, MISS)],
     "solution": [0, 0, 0, 0], "right": [3, 1, 0, 1],
     "losing": {"just oh": [2], "expensive bag": [0, 2], "not the gift": [1, 3], "what's so great": [0, 1, 1, 1]}},
    {"title": ("第一次约会之后", "After the first date"),
     "script": [
         G(("今天的约会很开心，谢谢你。", "I had a lovely time today, thank you.")),
         G(("你到家了吗？", "Are you home yet?")),
         P(("刚到，一路上都在想你。", "Just got in. I thought of you all the way home."),
           ("到了，你也早点休息。", "Yes. Get some rest too."),
           ("还没，在和朋友喝酒。", "Not yet, I'm out drinking with friends.")),
         G(("嘴真甜～", "Sweet talker~"), ("嗯，晚安……", "Mm, good night..."), MISS),
         G(("你今天穿的那件衬衫很好看。", "That shirt looked great on you today."), MISS),
         P(("是为了见你特意买的。", "I bought it specially to see you."),
           ("谢谢，你今天也很美。", "Thanks, you looked beautiful today too."),
           ("随便穿的。", "Just something I threw on."),
           ("你喜欢就送你。", "You can have it if you like it.")),
         G(("真的吗？好开心！", "Really? That makes me happy!"), ("你也会夸人呀。", "Look who's giving compliments."),
           ("哦……", "Oh..."), ("哈哈，才不要。", "Haha, no thanks.")),
         G(("其实我有点紧张，怕你觉得我话太多。", "I was a bit nervous. I was afraid I talked too much.")),
         P(("我喜欢听你说话。", "I love listening to you."),
           ("是有点多，不过没关系。", "A little, but it's fine."),
           ("我没注意。", "I didn't notice.")),
         G(("那我以后每天都找你聊天！", "Then I'll text you every day!"), MISS, ("……你都没在听吗？", "...You weren't even listening?")),
         G(("对了，我下周要去外地出差。", "By the way, I'm away on a work trip next week."), MISS, MISS),
         P(("我会想你的，每天给你打电话。", "I'll miss you. I'll call you every day."),
           ("去哪儿？要我送你去机场吗？", "Where to? Shall I drive you to the airport?"),
           ("正好我也想休息一下。", "Good, I could use a break too."),
           ("记得给我带礼物。", "Bring me a present.")),
         G(("好呀，不许忘了。", "Okay, don't you forget."), ("不用啦，你真好。", "No need, but that's sweet of you."), MISS,
           ("……就只想着礼物。", "...All you think of is presents.")),
         G(("那等我回来，我们再约会？", "So when I'm back, another date?"),
           ("那等我回来，我们再约会？", "So when I'm back, another date?"), MISS, MISS),
         P(("一言为定，我等你回来。", "It's a promise. I'll be waiting."),
           ("看情况吧。", "We'll see."),
           ("等你回来再说。", "Let's talk when you're back.")),
         G(CLEAR, MISS, MISS)],
     "solution": [0, 0, 0, 0, 0], "right": [2, 1, 0, 3, 1],
     "losing": {"drinking": [2], "good night": [1], "didn't notice": [0, 1, 2], "presents": [0, 0, 0, 3],
                "we'll see": [0, 1, 0, 1, 1]}},
]

TALK = [
    {"background": "TalkSet01",
     "script": [
         G(("这家店的蛋糕很好吃，你尝尝？", "The cake here is lovely. Want to try?")),
         P(("好啊，你推荐哪个？", "Sure, which one do you recommend?"), ("我不吃甜的。", "I don't eat sweets.")),
         G(CLEAR, MISS)],
     "solution": [0], "right": [1], "losing": {"no sweets": [1]}},
    {"background": "TalkSet02",
     "script": [
         P(("今天天气真好，适合野餐。", "Lovely day for a picnic."),
           ("好热啊，早知道不出来了。", "So hot. I should've stayed home."),
           ("你带吃的了吗？", "Did you bring food?")),
         G(("是呀，我做了三明治！", "It is! I made sandwiches!"), MISS, ("带了，我做了三明治。", "I did, I made sandwiches.")),
         P(("哇，你手艺真好！", "Wow, you're a great cook!"), ("有点咸。", "A bit salty.")),
         G(CLEAR, MISS)],
     "solution": [0, 0], "right": [2, 1], "losing": {"too hot": [1], "salty": [2, 1]}},
    {"background": "TalkSet03",
     "script": [
         G(("这家餐厅好浪漫。", "This restaurant is so romantic.")),
         G(("你经常来这里吗？", "Do you come here often?")),
         P(("第一次来，特意为你订的。", "It's my first time. I booked it just for you."),
           ("常来，和前女友。", "All the time, with my ex."),
           ("网上随便找的。", "I found it online.")),
         G(("你真用心。", "That's so thoughtful."), MISS, ("嗯……", "Hmm...")),
         G(("我们点什么呢？", "What shall we order?")),
         P(("你先选，我都可以。", "You choose first, I'm easy."),
           ("我帮你点招牌菜吧。", "Let me order the house special for you."),
           ("最便宜的就行。", "Whatever's cheapest."),
           ("我已经吃过了。", "I already ate.")),
         G(("那我要这个！", "Then I'll have this one!"), ("好呀，听你的。", "Okay, you decide."), MISS, MISS),
         P(("干杯，为了今晚。", "Cheers, to tonight."), ("快点吃，我一会儿还有事。", "Eat up, I have somewhere to be.")),
         G(CLEAR, MISS)],
     "solution": [0, 0, 0], "right": [1, 3, 0], "losing": {"the ex": [1], "cheapest": [0, 2], "in a hurry": [2, 1, 1]}},
    {"background": "TalkSet04",
     "script": [
         G(("海风好舒服。", "The sea breeze feels so nice.")),
         P(("和你一起看海，感觉更好。", "Even nicer watching the sea with you."), ("就是沙子太多了。", "Too much sand, though.")),
         G(("你今天嘴巴好甜。", "You're sweet today."), ("哈哈，海边嘛。", "Haha, it's a beach.")),
         G(("你会游泳吗？", "Can you swim?")),
         P(("会，我可以教你。", "I can. I could teach you."),
           ("不会，但我想和你一起学。", "No, but I'd learn with you."),
           ("会又怎样？", "So what if I can?")),
         G(("真的吗？那说好了！", "Really? It's a deal!"), ("好呀，一起学！", "Sure, let's learn together!"),
           ("……我只是问问。", "...I was just asking.")),
         G(("等会儿一起去捡贝壳吧。", "Let's go and find shells later."),
           ("等会儿一起去捡贝壳吧。", "Let's go and find shells later."), MISS),
         P(("好，我帮你找最漂亮的。", "Sure, I'll find you the prettiest one."),
           ("捡贝壳好幼稚。", "Shell hunting is childish."),
           ("你自己去吧，我晒太阳。", "You go, I'll sunbathe."),
           ("捡完去吃海鲜吧。", "Seafood afterwards?")),
         G(("嘿嘿，我要粉色的那种。", "Hehe, I want a pink one."), MISS, MISS, ("你就知道吃！", "All you think about is food!")),
         G(("今天是我最开心的一天。", "Today's been my happiest day."), MISS, MISS, MISS),
         P(("我也是，以后每个周末都陪你。", "Mine too. I'll spend every weekend with you."), ("嗯，回去吧。", "Mm, let's head back.")),
         G(CLEAR, MISS)],
     "solution": [0, 0, 0, 0], "right": [1, 0, 2, 1],
     "losing": {"so what": [1, 2], "childish": [0, 1, 1], "seafood": [0, 0, 3], "head back": [1, 1, 0, 1]}},
    {"background": "TalkSet05",
     "script": [
         G(("欢迎来我家！随便坐。", "Welcome to my place! Have a seat.")),
         P(("你家布置得好温馨。", "Your place feels so cosy."), ("有点乱啊。", "Bit of a mess, huh."), ("有吃的吗？", "Got anything to eat?")),
         G(("都是我自己挑的！", "I picked everything myself!"), MISS, ("我泡了茶，先喝点吧。", "I made tea, have some first.")),
         P(("这杯茶好香。", "This tea smells lovely."), ("我更喜欢咖啡。", "I prefer coffee.")),
         G(("是我从老家带来的。", "I brought it from my hometown."), ("……下次给你准备。", "...I'll get some next time.")),
         G(("这些书都是我的宝贝。", "These books are my treasures.")),
         P(("你最喜欢哪一本？", "Which one's your favourite?"),
           ("我很少看书。", "I hardly ever read."),
           ("能借我一本吗？", "Can I borrow one?"),
           ("这么多，看得完吗？", "So many. Will you ever finish them?")),
         G(("这本！讲的是一个很温柔的故事。", "This one! It's a very gentle story."),
           ("那我借你一本简单的吧。", "Then I'll lend you an easy one."),
           ("当然，记得还我哦。", "Of course, just give it back."), MISS),
         P(("读完我们一起聊聊。", "Let's talk about it once I've read it."),
           ("有电影版吗？", "Is there a film of it?"),
           ("太长了吧。", "That's too long.")),
         G(("好呀，我等着。", "Sure, I'll be waiting."), ("……有，但书更好看。", "...There is, but the book's better."), MISS),
         G(("天黑了，要留下来吃晚饭吗？", "It's getting dark. Stay for dinner?"), MISS, MISS),
         P(("好啊，我来帮你做饭。", "I'd love to. I'll help you cook."),
           ("叫外卖吧。", "Let's order a takeaway."),
           ("不了，我得回去了。", "No, I should get going."),
           ("你做什么我都爱吃。", "I'll love whatever you make.")),
         G(CLEAR, MISS, MISS, CLEAR)],
     "solution": [0, 0, 0, 0, 0], "right": [2, 1, 3, 0, 2],
     "losing": {"a mess": [1], "finish them": [0, 0, 3], "film": [2, 1, 2, 1], "takeaway": [0, 1, 1, 0, 1],
                "go home": [0, 0, 0, 0, 2]}},
]


def pick_entry(entries, select):
    return entries[select] if select < len(entries) else entries[0]


def placed(data):
    """The stage with each choice's winning answer moved to its "right" place: her replies after a choice
    and every pick (winning and losing) follow the answers they belong to."""
    script, orders = [], []
    order = None
    for kind, entries in data["script"]:
        if kind == "player":
            k = len(orders)
            win, at = data["solution"][k], data["right"][k]
            assert 0 <= at < len(entries), (data, k)
            order = [j for j in range(len(entries)) if j != win]
            order.insert(at, win)  # order[shown place] = answer as written
            orders.append(order)
            script.append((kind, [entries[j] for j in order]))
        elif order is not None:
            replies = [pick_entry(entries, j) for j in order]
            # A shorter list falls back to its first entry: drop the tail that says the same.
            while len(replies) > 1 and replies[-1] == replies[0]:
                replies.pop()
            script.append((kind, replies))
        else:
            script.append((kind, entries))
    assert len(orders) == len(data["solution"]) == len(data["right"]), data

    def moved(picks):
        return [orders[k].index(p) for k, p in enumerate(picks)]

    return dict(data, script=script, solution=moved(data["solution"]),
                losing={name: moved(picks) for name, picks in data["losing"].items()})


def play(script, picks, pace):
    """Plays the picks as the scene does: the taps with their times, and the ending, picks and lines."""
    steps, t, now = [], 0.0, 0.0
    index, select, taken, lines = 0, 0, 0, 0
    while True:
        kind, entries = script[index]
        if kind == "girl" and pick_entry(entries, select) in (CLEAR, MISS):
            # Markers are never shown: the ending begins at once.
            assert taken == len(picks), (picks, taken)
            return steps, pick_entry(entries, select), taken, lines
        if pace == "talk":
            t += PAUSE
        if kind == "player":
            at = t + MARGIN
            steps.append({"do": "wait", "seconds": round(at - now, 3)})
            steps.append({"do": "tap", "object": None, "index": picks[taken]})
            now = at + 2 * FRAME
            t = now
            select, taken = picks[taken], taken + 1
        else:
            if pace == "chat":
                t += TYPING
            lines += 1
        index += 1


def key_rows(prefix, stage, stage_data):
    rows, keyed = [], []
    for i, (kind, entries) in enumerate(stage_data["script"]):
        keys = []
        for j, entry in enumerate(entries):
            if entry in (CLEAR, MISS):
                keys.append(entry)
                continue
            key = f"{prefix}_{stage:02d}_{i + 1:02d}_{j + 1}"
            rows.append({"key": key, "texts": [entry[1], "", entry[0]]})
            keys.append(key)
        keyed.append({"player": kind == "player", "messages": keys})
    return rows, keyed


def solution(scene, stage, script, data, button_path):
    pace = scene.lower()

    def line(picks):
        steps, ending, taken, lines = play(script, picks, pace)
        for step in steps:
            if step["do"] == "tap":
                step["object"] = f"{button_path}/Answer{step.pop('index') + 1}"
        return steps, ending, taken, lines

    steps, ending, taken, lines = line(data["solution"])
    assert ending == CLEAR, (scene, stage)
    result = {"type": "StageSolution", "scene": scene, "stage": stage, "settleSeconds": 6,
              "solution": {"ending": "clear", "steps": steps,
                           "facts": {"picks": taken, "lines": lines, "broken": False},
                           "checks": [{"expect": "active", "object": "Interface/Result"}]},
              "losing": []}
    for name, picks in data["losing"].items():
        steps, ending, taken, lines = line(picks)
        assert ending == MISS, (scene, stage, name)
        result["losing"].append({"name": name, "ending": "gameOver", "steps": steps,
                                 "facts": {"picks": taken, "lines": lines, "broken": False},
                                 "checks": [{"expect": "active", "object": "Interface/GameOver"}]})
    return result


def write_json(relative, data):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


FIXED_TEXTS = [
    ("CHAT_PURPOSE", "Answer her texts and win the date", "回复她的消息，赢得这次约会"),
    ("CHAT_TAP_TO_SEND", "Tap an answer to send it", "点击一个回答发送给她"),
    ("CHAT_ONLINE", "Online", "在线"),
    ("TALK_PURPOSE", "Say the right thing to win her heart", "说对话，赢得她的心"),
]


def update_text_table(rows):
    path = os.path.join(ROOT, "tables", "LocalizeTextMaster.json")
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    ours = [i for i, l in enumerate(lines) if re.match(r'\s*\{"key": "(CHAT|TALK)_', l)]
    keep = [l for l in lines if not re.match(r'\s*\{"key": "(CHAT|TALK)_', l)]
    # The rows end before the closing "  ]" and "}".
    end = max(i for i, l in enumerate(keep) if l.strip() == "]")
    # Our rows go back where they were (the other games' rows keep their places), else at the end.
    at = ours[0] if ours else end
    for i in range(len(keep[:end])):
        if keep[i].rstrip().endswith("}") and not keep[i].rstrip().endswith(","):
            keep[i] = keep[i].rstrip() + ","
    added = [f"    {json.dumps(r, ensure_ascii=False, separators=(', ', ': '))}," for r in rows]
    body = keep[:at] + added + keep[at:end]
    body[-1] = body[-1].rstrip().rstrip(",")
    writing(path)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(body + keep[end:]) + "\n")
    json.load(open(path, encoding="utf-8"))


def main():
    rows = [{"key": k, "texts": [en, "", zh]} for k, en, zh in FIXED_TEXTS]
    chat_stages = []
    for n, data in enumerate(map(placed, CHAT), start=1):
        title_key = f"CHAT_{n:02d}_TITLE"
        rows.append({"key": title_key, "texts": [data["title"][1], "", data["title"][0]]})
        stage_rows, keyed = key_rows("CHAT", n, data)
        rows += stage_rows
        chat_stages.append({"title": title_key, "messages": keyed})
        write_json(f"data/chat/ChatStage{n:02d}Solution.json",
                   solution("Chat", n, data["script"], data, "Canvas/Phone/Screen/Answers"))
    talk_stages = []
    for n, data in enumerate(map(placed, TALK), start=1):
        stage_rows, keyed = key_rows("TALK", n, data)
        rows += stage_rows
        talk_stages.append({"background": data["background"], "messages": keyed})
        write_json(f"data/talk/TalkStage{n:02d}Solution.json",
                   solution("Talk", n, data["script"], data, "Canvas/Answers"))
    write_json("tables/ChatStageMaster.json", {"type": "Velmora.Game.Chat.StageMaster", "stages": chat_stages})
    write_json("tables/TalkStageMaster.json", {"type": "Velmora.Game.Talk.StageMaster", "stages": talk_stages})
    update_text_table(rows)


if __name__ == "__main__":
    main()
