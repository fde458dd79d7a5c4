# Writes the cat-house tuning tables into the folder given as the first argument.
import json, math, os, sys
out = sys.argv[1]
os.makedirs(out, exist_ok=True)

def write(name, rows):
    text = "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]"
    with open(os.path.join(out, name + ".txt"), "w", encoding="utf-8") as f:
        f.write(text)

def amount(exp10):
    """A value 10^exp10 as (mantissa, weight) with 1 <= mantissa < 1000, three decimals."""
    if exp10 < 3:
        return round(10 ** exp10, 0), 0
    w = int(exp10 // 3)
    m = 10 ** (exp10 - 3 * w)
    return round(m, 3), w

# 50 cats: each level costs about 10^6.1 times the one before from level 2 on, so the top cats
# and their growing store prices pass 10^300.
cats = []
for lv in range(1, 51):
    price_exp = 2.0 + 0.55 * (lv - 1) if lv <= 6 else 4.75 + 6.8 * (lv - 6)
    price_m, price_w = amount(price_exp)
    reward_exp = price_exp - 1.2 - 0.012 * lv
    reward_m, reward_w = amount(max(reward_exp, 0.0))
    cats.append({"ballLv": lv, "name": 3000 + lv, "description": 3100 + lv,
                 "goldPriceBase": price_m, "goldPriceWeight": price_w, "modelId": lv,
                 "textureId": lv, "plan": lv, "index": round(1.07 + 0.002 * lv, 3),
                 "diamondPrice": 10 + 6 * lv, "diamondReward": 5 + lv // 2,
                 "returnsTime": 3, "goldRewardBase": reward_m if reward_w else max(1, int(reward_m)),
                 "goldRewardWeight": reward_w, "exp": round(2 + lv * 1.5, 1)})
write("KEB_ballBase", cats)

levels = []
for lv in range(1, 61):
    levels.append({"level": lv, "Exp": int(10 + 6 * lv ** 1.5), "CheckNum": min(12, 3 + lv),
                   "diamondReward": 10 + 2 * lv, "goldReward": 2000 * lv})
write("KEB_level", levels)

units = ["K", "M", "B", "T"]
letters = "abcdefghijklmnopqrstuvwxyz"
for a in letters:
    for b in letters:
        units.append(a + b)
write("count", [{"id": i + 1, "mark": m} for i, m in enumerate(units[:130])])

science = []
for step in range(1, 21):
    m, w = amount(4 + 15 * (step - 1))
    science.append({"scienceLv": step, "type": 0, "name": 3201, "doc": 3203,
                    "effectValue": round(0.1 * step, 2), "goldPriceBase": m, "goldPriceWeight": w})
for step in range(1, 21):
    m, w = amount(4.5 + 15 * (step - 1))
    science.append({"scienceLv": step, "type": 1, "name": 3202, "doc": 3204,
                    "effectValue": round(0.02 * step, 2), "goldPriceBase": m, "goldPriceWeight": w})
write("KEB_science", science)

write("KEB_signIn", [{"day": d, "diamondReward": r} for d, r in zip(range(1, 8), [10, 15, 20, 25, 30, 40, 60])])

# One row per prize, in prize order; the odds shown are the shares the spin draws.
wheel = [(1, 3501, 2021, 2), (2, 3502, 2022, 35), (3, 3503, 2023, 2), (4, 3504, 2024, 30),
         (5, 3505, 2026, 1), (6, 3506, 2025, 30)]
write("turntable", [{"Id": i, "text": t, "image": im, "probability": p} for i, t, im, p in wheel])

props = [(1, "timeprop1", 3401, 3411, 20), (2, "timeprop2", 3402, 3412, 50),
         (3, "timeprop3", 3403, 3413, 120), (4, "timeprop4", 3404, 3414, 300)]
write("timeprops", [{"Id": i, "iconname": ic, "text1": a, "text2": b, "diamond": d} for i, ic, a, b, d in props])

ach = [{"Id": 1001, "image": "task_merge", "ballLv": 0, "name": 3301, "doc": 3302, "type": 2, "sum": 50,
        "lv": 10001, "diamondReward": 20, "goldReward": 0},
       {"Id": 1002, "image": "task_video", "ballLv": 0, "name": 3303, "doc": 3304, "type": 3, "sum": 3,
        "lv": 10002, "diamondReward": 30, "goldReward": 0}]
for i, lv in enumerate(range(2, 51)):
    ach.append({"Id": i + 1, "image": str(lv), "ballLv": lv, "name": 3000 + lv, "doc": 3305, "type": 1,
                "sum": 1, "lv": lv, "diamondReward": 5 + lv, "goldReward": 0})
# Breeding goals pay coins: five cats of a level.
for i, (lv, gold) in enumerate([(3, 5000), (5, 50000), (8, 2000000), (12, 100000000)]):
    ach.append({"Id": 50 + i, "image": str(lv), "ballLv": lv, "name": 3306, "doc": 3307, "type": 1,
                "sum": 5, "lv": lv, "diamondReward": 0, "goldReward": gold})
write("KEB_ach", ach)
