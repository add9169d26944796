"""The game's own lists that pictures are made for: coin codes, room items, portraits, languages and
leaderboard countries. These names are the resource paths the game code builds."""

# Coin index order 1..54: (code, English name, face colour, emblem).
COINS = [
    ("btc", "Bitcoin", (247, 147, 26), "btc"),
    ("evx", "Everex", (40, 170, 225), "chevron"),
    ("shift", "Shift", (150, 94, 220), "arrow"),
    ("iot", "IOTA", (60, 70, 90), "grid"),
    ("vtc", "Vertcoin", (4, 130, 90), "leaf"),
    ("mgo", "MobileGo", (230, 60, 110), "phone"),
    ("icx", "ICON", (31, 196, 204), "ring"),
    ("mtl", "Metal", (110, 120, 135), "cube"),
    ("pay", "TenX", (60, 90, 200), "bolt"),
    ("eng", "Enigma", (30, 40, 70), "eye"),
    ("arn", "Aeron", (90, 150, 230), "plane"),
    ("xrp", "Ripple", (0, 110, 180), "wave"),
    ("nxs", "Nexus", (40, 110, 200), "letter:X"),
    ("nmc", "Namecoin", (70, 120, 190), "letter:N"),
    ("ark", "Ark", (220, 40, 50), "tri"),
    ("ant", "Aragon", (60, 170, 230), "shield"),
    ("via", "Viacoin", (120, 120, 120), "letter:V"),
    ("steem", "STEEM", (20, 100, 130), "spark"),
    ("emc", "EmerCoin", (130, 60, 170), "diamond"),
    ("kmd", "Komodo", (40, 150, 140), "drop"),
    ("edo", "Eidoo", (50, 60, 150), "hex"),
    ("ppc", "Peercoin", (60, 170, 80), "letter:P"),
    ("rads", "Radium", (170, 210, 40), "sun"),
    ("bnt", "Bancor", (0, 70, 140), "mountain"),
    ("xtz", "Tezos", (44, 125, 247), "letter:T"),
    ("hsr", "HSHARE", (90, 70, 160), "cross"),
    ("clam", "Clams", (30, 150, 180), "shell"),
    ("waves", "Waves", (0, 85, 255), "wave2"),
    ("nebl", "Neblio", (60, 60, 80), "star"),
    ("part", "Particl", (70, 200, 120), "atom"),
    ("zcl", "Zclassic", (200, 120, 40), "letter:Z"),
    ("wtc", "Walton", (100, 60, 180), "crown"),
    ("lsk", "Lisk", (20, 70, 140), "tri2"),
    ("sky", "Skycoin", (0, 150, 230), "cloud"),
    ("lun", "Lunyr", (240, 120, 40), "moon"),
    ("ppt", "Populous", (20, 60, 120), "people"),
    ("omg", "OmiseGO", (26, 83, 240), "ring2"),
    ("qtum", "Qtum", (40, 180, 220), "hex2"),
    ("block", "BlockNet", (30, 50, 80), "blocks"),
    ("mco", "Monaco", (20, 40, 90), "shield2"),
    ("eos", "EOS", (50, 50, 55), "tri3"),
    ("fct", "Factom", (220, 110, 40), "gear"),
    ("xzc", "ZeroCoin", (40, 200, 120), "letter:0"),
    ("mln", "Melon", (190, 40, 120), "heart"),
    ("rep", "Augur", (130, 40, 180), "key"),
    ("zen", "Zencash", (10, 40, 80), "yinyang"),
    ("neo", "Neo", (88, 191, 0), "letter:N2"),
    ("gno", "Gnosis", (0, 140, 160), "owl"),
    ("dgd", "DigixDAO", (230, 180, 40), "gold"),
    ("dcr", "Decred", (40, 120, 210), "dcr"),
    ("ltc", "Litecoin", (160, 165, 175), "letter:Ł"),
    ("xmr", "Monero", (255, 102, 0), "letter:M"),
    ("zec", "Zcash", (236, 178, 68), "letter:Ƶ"),
    ("dash", "Dash", (0, 141, 228), "letter:D"),
]

COIN_CODES = [c[0] for c in COINS]

# Room items 1..52 by their name keys.
ITEMS = [
    "Computer_table_for_mining", "Old_computer_from_90th", "Computer_chair", "Sleeping_bed_for_relax",
    "Set_of_pencils_for_notes", "Mono_speakers_from_90th", "Night_mining_table_lamp",
    "TV_with_trade_market_channel", "Faster_computer_Intel_2", "Motivation_travel_picture",
    "Lamps_more_light_longer_day", "Book_shelf_for_mining_books", "Mining_secrets_season_1",
    "Second_hand_digital_speakers", "Small_locker_to_keep_money", "Mining_computer_level_1",
    "Extra_case_for_more_mining", "Armchair_to_relax_after_work", "Table_in_living_room",
    "Locker_to_keep_mining_stuff", "Mining_computer_level_2", "Secrtes_of_mining_season_2", "Blue_armchair",
    "Movie_projector_evening_cinema", "One_more_money_locker", "More_money_more_lockers", "Mining_bookcase",
    "New_generation_mining_computer", "Healthy_life_with_extra_oxygen", "Mobile_to_check_crypta_rates",
    "Mining_notebook", "Wall_clock_with_market_time", "Set_of_mining_books", "Lamps_in_living_room",
    "Underground_mining_books", "Table_lamp_for_night_mining", "Notebook_for_extra_mining",
    "New_generation_mobile", "Super_strong_mining_case", "Mining_touchpad", "Healthy_life",
    "Powerfull_music_speakers", "Lamp_in_living_room", "Mining_nano_notebook",
    "Mining_mobile_future_generation", "Mining_secrtes_from_top_miners", "Mining_secrtes_from_top_miners_2",
    "Decoration", "Hidden_secret_of_mining", "Mining_altar", "Bitcoin_mining_books",
    "Girlfriend_reward_and_motivation",
]
assert len(ITEMS) == 52

# The first 35 workers share their portrait number with their roster row; later rows reuse them.
WORKER_NAMES = [
    "Annie_Navarro", "Leslie_Dillon", "Bob_Ramirez", "Rose_Cherry", "Gary_Griffin", "Diana_Jones",
    "Robert_Butler", "Veda_Moore", "Tony_Law", "Jose_Bowne", "Irvin_Rose", "John_Raff", "Cesar_Perez",
    "Myrtle_Ray", "Amy_Kim", "Irene_Derby", "Jose_Jones", "James_Pouliot", "Chris_Perkins", "Kim_Gilson",
    "Tina_Quinn", "Brett_Zeman", "Philip_Sadler", "Roger_Calton", "George_Digby", "Jeff_Green",
    "Lydia_Falls", "Harold_Morris", "Alex_McNair", "Seth_Tracy", "Mary_Rush", "Mark_Hill", "David_Holder",
    "Alfredo_Rojas", "Jan_Cordero",
]
WORKER_FEMALE = {"Annie", "Leslie", "Rose", "Diana", "Veda", "Myrtle", "Amy", "Irene", "Kim", "Tina", "Lydia",
                 "Mary", "Jan"}

# Game languages (code, own name); flag pictures are looked up by these codes.
LANGUAGES = [
    ("en", "English"), ("de", "Deutsch"), ("fr", "Français"), ("pl", "Polski"), ("nl", "Nederlands"),
    ("cz", "Čeština"), ("uk", "Українська"), ("es", "Español"), ("ja", "日本語"), ("ko", "한국어"),
    ("cn", "中文"), ("ar", "العربية"), ("br", "Português"), ("tr", "Türkçe"), ("ru", "Русский"),
    ("be", "Беларуская"), ("bg", "Български"), ("no", "Norsk"), ("fi", "Suomi"), ("hr", "Hrvatski"),
    ("ms", "Bahasa Melayu"), ("hu", "Magyar"), ("sv", "Svenska"), ("kk", "Қазақша"), ("tl", "Filipino"),
    ("el", "Ελληνικά"), ("sk", "Slovenčina"), ("vi", "Tiếng Việt"), ("it", "Italiano"),
    ("id", "Bahasa Indonesia"), ("ro", "Română"), ("da", "Dansk"), ("hi", "हिन्दी"),
]

# Which country's flag stands for a language (language codes are not country codes).
LANGUAGE_FLAG_COUNTRY = {
    "en": "gb", "cz": "cz", "uk": "ua", "ja": "jp", "ko": "kr", "cn": "cn", "ar": "sa", "br": "br",
    "be": "by", "no": "no", "ms": "my", "sv": "se", "kk": "kz", "tl": "ph", "el": "gr", "vi": "vn",
    "da": "dk", "hi": "in",
}

# Country codes the leaderboard reports ("zz" is the unknown country).
LEADERBOARD_COUNTRIES = [
    "za", "sa", "es", "by", "bg", "cn", "cz", "dk", "nl", "us", "ee", "fo", "fi", "fr", "de", "gr", "il", "hu",
    "is", "id", "it", "jp", "kr", "lv", "lt", "no", "pl", "pt", "ro", "ru", "rs", "sk", "si", "se", "th", "tr",
    "ua", "vn", "zz",
]


def flag_codes():
    """Every flag picture name with the country it shows ("zz" has none)."""
    out = {}
    for code in LEADERBOARD_COUNTRIES:
        out[code] = None if code == "zz" else code
    for code, _ in LANGUAGES:
        out.setdefault(code, LANGUAGE_FLAG_COUNTRY.get(code, code))
    return out


COOLERS = ["clickbonus", "cryptaprice", "crystalbonus", "bitcoinmining", "cheapworkers", "morecrystals",
           "cheapequipment", "strongerbattery", "betterluck"]
UPGRADES = ["startingmoney", "startingitem", "startingworkersamount", "workerspeed", "itemprice",
            "extraclickmining", "bonuscryptachance", "bonuscryptaamount", "bitcoingrowth"]
