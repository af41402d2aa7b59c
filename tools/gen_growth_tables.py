import hashlib, uuid, os
from tablegen import write_table
# Both language sets, under the tree this tool sits in.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'content')

def guid(name):
    return str(uuid.uuid5(uuid.NAMESPACE_URL, 'halvoran/event/' + name))

def write(name, data):
    write_table(ROOT, name, data)

# ---- practice ladder ----
realms = ['引气', '炼气', '筑基', '结丹', '元婴', '化神', '炼虚', '合体', '大乘', '渡劫', '半仙', '真仙']
clouds = [('凡尘界', ''), ('青霄天', '青霄'), ('赤明天', '赤明'), ('玄黄天', '玄黄'), ('紫微天', '紫微'),
          ('太虚天', '太虚'), ('琉璃天', '琉璃'), ('玉清天', '玉清'), ('上清天', '上清'), ('太清天', '太清')]
cloud_rows = []
for lv, (name, short) in enumerate(clouds):
    names = realms if not short else [short + '·' + r for r in realms]
    cloud_rows.append({
        'Lv': lv, 'CloudName': name, 'PracticeLvNames': names,
        'CloudEndEventGuid': guid('cloud-end/%d' % lv) if lv < len(clouds) - 1 else ''})
needs = [100, 400, 1500, 5000, 15000, 45000, 120000, 300000, 750000, 1800000, 4000000, 9000000]
write('PracticeLvConfig', {
    'PracticeLvNames': realms,
    'CloudDatas': cloud_rows,
    'Datas': [{'HighLv': i, 'UpgradeNeed': n} for i, n in enumerate(needs)]})

ranks = [0, 3, 4, 5, 6, 8, 10, 12, 15, 18, 22, 26]
write('LvRankConfig', {'RankDatas': [{'CurrentLv': i, 'LvRankIncrease': r} for i, r in enumerate(ranks)]})

# ---- body ladder: two raises per practice level, so the body is capped at 2 x practice level + 2 (the
# cloud trial of a practice level opens at that cap) ----
body_names = ['凡胎', '锻皮', '铜皮', '铁骨', '钢筋', '银髓', '金身', '玉骨', '琉璃体', '金刚体', '不坏体', '龙象体',
              '不灭体', '混元体', '玄武体', '麒麟体', '金乌体', '真龙体', '天罡体', '太乙体', '九转玄体', '大罗体',
              '不朽圣体', '混元圣体', '鸿蒙圣体']
body_values = [1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6.5, 8, 10, 13, 16, 20, 25, 32, 40, 50, 64, 80, 100, 125, 160, 200,
               250]
# The raises from 2p and 2p + 1 are paid at practice level p, so they stay within that level's experience
# limit (30% and 60% of it; the first ones are cheap, so a new life feels its first taps).
body_needs = [10, 30, 120, 240, 450, 900, 1500, 3000, 4500, 9000, 13500, 27000, 36000, 72000, 90000, 180000,
              225000, 450000, 540000, 1080000, 1200000, 2400000, 2700000, 5400000, 0]
assert len(body_names) == len(body_values) == len(body_needs) == 2 * len(realms) + 1
body = []
for b in range(len(body_names)):
    row = {'BodyLv': b, 'Value': body_values[b], 'UpgradeNeed': body_needs[b]}
    if b >= 2 and b % 2 == 0:
        row.update({'IsLvLimit': True, 'PracticeLv': b // 2 - 1})
    body.append(row)
write('BodyLvConfig', {'BodyNames': body_names, 'Datas': body})

# ---- spirit roots: one raise per practice level; root level l is capped while the practice level is l - 1 ----
lg_names = ['杂灵根', '伪灵根', '五灵根', '四灵根', '三灵根', '双灵根', '单灵根', '异灵根', '地灵根', '天灵根',
            '圣灵根', '仙灵根', '混沌灵根']
can_learn = [1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 6]
# The raise from l is paid at practice level l: half of its experience limit (the first one cheap).
lg_needs = [20, 200, 750, 2500, 7500, 22500, 60000, 150000, 375000, 900000, 2000000, 4500000, 0]
assert len(lg_names) == len(can_learn) == len(lg_needs) == len(realms) + 1
lg = []
for l in range(len(lg_names)):
    row = {'Lv': l, 'CanLearn': can_learn[l], 'UpgradeNeed': lg_needs[l]}
    if l >= 1:
        row.update({'IsLvLimit': True, 'PracticeLv': l - 1})
    lg.append(row)
write('LinggenConfig', {'LinggenNames': lg_names, 'Datas': lg})

# ---- starting attributes: attack and HP grow by half at every practice level, life doubles ----
def growth(value):
    return [{'HighLv': lv, 'Value': value, 'CalculateType': 'Multiply'} for lv in range(1, len(realms))]
write('InitialAttrConfig', {
    'AtkAttr': {'AttrType': 'Atk', 'BaseValue': 10, 'IsFloPer': True, 'BaseLowFlo': 20, 'BaseHighFlo': 20},
    'HpAttr': {'AttrType': 'Hp', 'BaseValue': 100, 'IsFloPer': True, 'BaseLowFlo': 20, 'BaseHighFlo': 20},
    'LifeAttr': {'AttrType': 'LifeTime', 'BaseValue': 70, 'IsFloPer': False, 'BaseLowFlo': 10, 'BaseHighFlo': 20},
    'InitialAtk': growth(50), 'InitialHp': growth(50), 'InitialLife': growth(100)})

# ---- professions: ids double as card types (0 ShuXiu, 1 TiXiu, 2 QiXiu) ----
write('ProfessionConfig', {'Professions': [
    {'Id': 0, 'Name': '术修', 'Rate': 35, 'ApoAdd': 20},
    {'Id': 1, 'Name': '体修', 'Rate': 35, 'ApoAdd': 20},
    {'Id': 2, 'Name': '气修', 'Rate': 30, 'ApoAdd': 20}]})

cons = [
    ('凡骨', '平平无奇的身子骨，胜在无病无灾。', 'White'),
    ('寒体', '体质偏寒，夏日里比旁人清爽些。', 'White'),
    ('燥体', '火气旺盛，冬日里从不畏冷。', 'White'),
    ('易饥之躯', '饭量惊人，力气也随之见长。', 'White'),
    ('灵敏之体', '耳聪目明，风吹草动皆瞒不过。', 'Blue'),
    ('铁胃', '百味不忌，寻常毒物难伤分毫。', 'Blue'),
    ('长眠之体', '一觉可睡三日，醒来神完气足。', 'Blue'),
    ('玄阴之体', '天生亲近阴寒灵气，修行水法事半功倍。', 'Purple'),
    ('纯阳之体', '阳气充盈，邪祟不敢近身。', 'Purple'),
    ('木灵之躯', '草木见之欣然，灵药更易成活。', 'Purple'),
    ('剑胎', '生来便带三分锋芒，与剑器心意相通。', 'Orange'),
    ('琉璃心', '心如明镜，心魔难以滋生。', 'Orange'),
    ('先天道体', '与大道天然契合，吐纳之间灵气自来。', 'Red'),
    ('混沌之体', '五行俱全而不相克，万法皆可容纳。', 'Red')]
write('ConstitutionConfig', {'Datas': [
    {'Id': i + 1, 'Name': n, 'Desc': d, 'Quality': q} for i, (n, d, q) in enumerate(cons)]})

# ---- character templates; 0 and 1 are the general templates other features ask for by id, and roam
# battles spawn 3 or 4 as the enemy ----
def lv(*pairs):
    return [{'Rate': r, 'Value': v} for r, v in pairs]
templates = [
    (0, '散修', 'White', 'Friend', 'PlayerPartner', lv((3, 0), (2, 1), (2, -1), (1, 2)), 'Rand', 'Rand'),
    (1, '游方道人', 'Blue', 'Friend', 'PlayerPartner', lv((2, 0), (2, 1), (1, 2), (1, -1)), 'Rand', 'Normal'),
    (2, '授业恩师', 'Purple', 'Master', 'PlayerPartner', lv((3, 2), (2, 3), (1, 4)), 'Rand', 'Justice'),
    (3, '拦路劫修', 'Blue', 'Enemy', 'Enemy', lv((3, 0), (2, 1), (1, 2)), 'Rand', 'Evil'),
    (4, '夺宝修士', 'Purple', 'Enemy', 'Enemy', lv((2, 0), (2, 1), (1, 2)), 'Rand', 'Normal'),
    (5, '母亲', 'White', 'Mother', 'PlayerPartner', lv((3, 0), (1, 1)), 'Female', 'Normal'),
    (6, '同胞', 'White', 'Brother', 'PlayerPartner', lv((3, 0), (1, 1), (1, -1)), 'Rand', 'Rand'),
    (7, '知己', 'Blue', 'Friend', 'PlayerPartner', lv((3, 0), (1, 1), (1, -1)), 'Rand', 'Rand'),
    (8, '道侣', 'Purple', 'Partner', 'PlayerPartner', lv((3, 0), (1, 1), (1, -1)), 'Rand', 'Rand'),
    (9, '弟子', 'Blue', 'Apprentice', 'PlayerPartner', lv((2, -1), (2, -2), (1, -3)), 'Rand', 'Rand'),
    (10, '子嗣', 'White', 'Children', 'PlayerPartner', lv((3, -2), (1, -1)), 'Rand', 'Rand'),
    (11, '仇家', 'Blue', 'Enemy', 'Enemy', lv((3, 0), (2, 1), (2, -1), (1, 2)), 'Rand', 'Rand'),
    (12, '魔道妖人', 'Purple', 'Enemy', 'Enemy', lv((2, 0), (2, 1), (1, 2)), 'Rand', 'Evil'),
    (13, '剪径山贼', 'White', 'Enemy', 'Enemy', lv((3, -1), (2, 0), (1, 1)), 'Male', 'Evil'),
    (14, '同门', 'White', 'SectMate', 'PlayerPartner', lv((3, 0), (2, 1), (2, -1)), 'Rand', 'Rand'),
    (15, '同门师兄', 'Blue', 'SectMate', 'PlayerPartner', lv((3, 1), (2, 2)), 'Rand', 'Justice'),
    (16, '山野妖修', 'Blue', 'None', 'Enemy', lv((2, 0), (2, 1), (1, -1)), 'Rand', 'Evil'),
    (17, '云游剑客', 'Purple', 'None', 'PlayerPartner', lv((2, 1), (2, 0), (1, 2)), 'Rand', 'Justice'),
    (18, '隐世高人', 'Orange', 'Master', 'PlayerPartner', lv((2, 3), (2, 4), (1, 5)), 'Rand', 'Normal'),
    (19, '父亲', 'White', 'Father', 'PlayerPartner', lv((3, 0), (1, 1)), 'Male', 'Normal')]
write('CharacterTemplateConfig', {'Datas': [
    {'Id': i, 'Name': n, 'Quality': q, 'Type': t, 'Role': r, 'LvDatas': l, 'Sex': s, 'StandPoint': sp}
    for (i, n, q, t, r, l, s, sp) in templates]})

# ---- cloud games 2 to 10: score bands in ascending MinCount, the first (MinCount 0) for a loss ----
games = {
    2: ('问心', 60, []),
    3: ('斗法', 0, [60, 90]),
    4: ('引雷', 0, [60, 80, 100]),
    # Game 5 only toasts below MinWinScore: scores from it up to the first win band pay the lose band.
    5: ('观星', 40, [60, 80, 95]),
    6: ('连珠', 0, [9]),
    7: ('伏魔', 0, [60, 90]),
    8: ('镇妖', 0, [50, 80]),
    9: ('御剑', 0, [50, 80]),
    10: ('连胜', 0, [3, 5])}
cloud_rewards = []
for n, (title, min_win, bands) in games.items():
    row = {'Id': n, 'Name': '云海试炼·' + title, 'Description': '渡过此关，方可登临更高一重天。',
           'CloudLv': n, 'MinWinScore': min_win}
    if n == 2:
        row['Rewards2'] = [{'EndType': e, 'RoamEventGuid': guid('cloud-game/2/%s' % e)}
                           for e in ['WinJustice', 'WinNormal', 'WinEveil', 'Lose']]
    row['RJRewards'] = [{'MinCount': 0, 'RewardEventGuid': guid('cloud-game/%d/lose' % n)}] + [
        {'MinCount': m, 'RewardEventGuid': guid('cloud-game/%d/band-%d' % (n, m))} for m in bands]
    cloud_rewards.append(row)
write('CloudGameRewardConfig', {
    'BaseItemList': cloud_rewards,
    # Numbered by cloud-game number (cloud level + 1), as the practice window looks them up.
    'CloudGameEventGuid': [{'CloudLv': n, 'CloudGameEventGuid': guid('cloud-game/open/%d' % n)}
                           for n in games],
    'AimEventGuid': [{'CloudLv': 0, 'CloudGameEventGuid': guid('cloud-game/aim/%d' % i)} for i in range(1, 3)]})

# ---- archery: the win unlocks the archery-limited talents and equipment (63 to 68) ----
write('ArcherySuccessConfig', {
    'ArcheryRewards': [
        {'RewardType': 'Money', 'Value': 500},
        {'RewardType': 'Exp', 'IsRange': True, 'ValueRange': [200, 400]},
        {'RewardType': 'Box', 'BoxLv': 'High', 'Rate': 0.5}],
    'LvDatas': [
        {'UnlockTalent': [64], 'UnlockEquip': [63, 64, 65]},
        {'UnlockTalent': [69], 'UnlockEquip': [66, 67, 68]}]})

# ---- special roles: one role per portrait and sex, each with its four talents ----
roles = [
    (28, 'Female', '青鸾仙子', '出身云外仙山的女修，一身青衣，笑意温婉。', [24, 42, 47, 36]),
    (28, 'Male', '青鸾道君', '云外仙山的守山人，剑眉星目，寡言少语。', [21, 39, 40, 19]),
    (29, 'Female', '药王谷主', '执掌药王谷百年，一手丹术冠绝一方。', [32, 48, 34, 43]),
    (29, 'Male', '药王谷少主', '药王谷的继承者，随身总带着一只药葫芦。', [29, 48, 32, 25]),
    (30, 'Female', '北冥渔姬', '常年泛舟北冥，据说钓起过真龙。', [58, 60, 9, 38]),
    (30, 'Male', '北冥钓叟', '须发皆白的老渔翁，鱼竿从不离手。', [58, 60, 15, 26])]
# Creation never draws portraits 28 to 30, so the roles take portraits 25 to 27, which it does draw (the
# story events keep their names).
CREATION_NUM = {28: 25, 29: 26, 30: 27}
write('PayingRoleConfig', {'BaseItemList': [
    {'Id': i + 1, 'Name': n, 'Description': d, 'RoleNum': CREATION_NUM[num], 'RoleSex': sex, 'Talents': t,
     'StoryEventGuid': guid('paying-role/%d/%s' % (num, sex))}
    for i, (num, sex, n, d, t) in enumerate(roles)]})

# ---- weather: ids follow the weather kinds (id = kind - 1); 1 starts a new life, 4 never ends ----
# The yearly lifetime change is -1 read rounded up, so a faster drain is a flat year more, not a percentage.
def buff(attr, value, pct=True):
    return {'Type': attr, 'Value': value, 'IsPercent': pct, 'DuraType': 'Forever'}
envs = [
    (0, '血月', 'BloodMoon', 10, '血月当空，煞气弥漫，斗法之力大涨，气血却难以为继。',
     [buff('Atk', 15), buff('HpLimit', -10)]),
    (1, '晴空', 'Sunny', 30, '天朗气清，灵气和顺，正是吐纳修行的好时节。', [buff('ExpIncSpeed', 5)]),
    (2, '阴云', 'Overcast', 20, '浓云蔽日，心绪沉静，点滴感悟更易积累。', [buff('PracticeInc', 5)]),
    (3, '暴雨', 'Rainstorm', 15, '骤雨倾盆，草木疯长，筋骨在雨中愈发坚韧，修行却被搅扰。',
     [buff('HpLimit', 10), buff('ExpIncSpeed', -10)]),
    (4, '九日同天', 'SpWeatherNineSun', 1, '九轮烈日同悬天穹，天地灵气沸腾不息，寿元亦随之飞逝。',
     [buff('Atk', 30), buff('ExpIncSpeed', 30), buff('LifeTimeIncSpeed', -1, pct=False)])]
# The background is a sprite reference (the GUID of "EnvBkg_<kind>"); the small icon is named directly.
def sprite_guid(name):
    return hashlib.md5(name.encode('utf-8')).hexdigest()
write('EnvironmentConfig', {
    'BaseItemList': [{'IconAsset': sprite_guid('EnvBkg_' + w), 'Id': i, 'Name': n, 'Icon': 'TianQi_%d' % i,
                      'WeatherType': w, 'Duration': d, 'Description': desc, 'Buffs': b}
                     for (i, n, w, d, desc, b) in envs],
    'WeatherPowerParts': [{'WeatherType': 'Sunny', 'Power': 50}, {'WeatherType': 'Overcast', 'Power': 30},
                          {'WeatherType': 'Rainstorm', 'Power': 15}, {'WeatherType': 'BloodMoon', 'Power': 5},
                          {'WeatherType': 'SpWeatherNineSun', 'Power': 0}]})
