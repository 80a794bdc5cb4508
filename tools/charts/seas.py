"""The two seas: projections fitted to the game's port positions, ports, task areas, labels."""
from dataclasses import dataclass, field

import numpy as np
import pyproj

# Chart grid: 2048 x 1472 pixels over 5200 x 3737 map units, origin at the lower-left corner.
WIDTH, HEIGHT = 2048, 1472
MAP_UNITS_PER_PIXEL = 2.53906
WORLD_UNITS_PER_MAP_UNIT = 19.230768
KM_PER_DEGREE = 111.2  # along a meridian


@dataclass
class Port:
    name: str
    world_xz: tuple  # terrain offset from the game's port table; the port is at -offset / 19.230768
    harbour: tuple  # (lon, lat) of the harbour water

    def map_position(self):
        return (-self.world_xz[0] / WORLD_UNITS_PER_MAP_UNIT,
                -self.world_xz[1] / WORLD_UNITS_PER_MAP_UNIT)


@dataclass
class Label:
    text: str
    lonlat: tuple  # centre of the text
    kind: str  # "sea", "gulf", "land", "island"
    angle: float = None  # degrees counter-clockwise; None follows the local parallel


@dataclass
class Town:
    name: str
    lonlat: tuple
    side: str = "e"  # where the name stands beside the dot: "e", "w", "n" or "s"


@dataclass
class Ridge:
    """A mountain range along a line between two lon/lat points, with its peak rise."""
    start: tuple
    end: tuple
    half_width_km: float
    rise: float  # world units


@dataclass
class Sea:
    key: str
    title: str
    subtitle: str
    water_level: float  # height of the sea surface in the terrain's own frame
    ports: list
    task_areas: dict  # name -> (map x, map y)
    open_sea: tuple  # (lon, lat) of a point certainly in open water
    graticule: tuple  # (lon step, lat step) in degrees
    labels: list = field(default_factory=list)
    towns: list = field(default_factory=list)
    ridges: list = field(default_factory=list)
    title_lonlat: tuple = (0.0, 0.0)  # centre of the title cartouche, on land
    compass_lonlat: tuple = (0.0, 0.0)  # centre of the compass rose, in open water

    def to_map(self, lon, lat):
        raise NotImplementedError

    def to_lonlat(self, x, y):
        raise NotImplementedError


class AffineSea(Sea):
    """Map units as an affine function of longitude and latitude (a small sea in the south)."""

    def __init__(self, matrix, offset, **kw):
        super().__init__(**kw)
        self.m = np.array(matrix, dtype=float)
        self.c = np.array(offset, dtype=float)
        self.mi = np.linalg.inv(self.m)

    def to_map(self, lon, lat):
        lon, lat = np.asarray(lon, float), np.asarray(lat, float)
        return (self.m[0, 0] * lon + self.m[0, 1] * lat + self.c[0],
                self.m[1, 0] * lon + self.m[1, 1] * lat + self.c[1])

    def to_lonlat(self, x, y):
        dx, dy = np.asarray(x, float) - self.c[0], np.asarray(y, float) - self.c[1]
        return (self.mi[0, 0] * dx + self.mi[0, 1] * dy, self.mi[1, 0] * dx + self.mi[1, 1] * dy)


class PolarSea(Sea):
    """Polar stereographic kilometres, then an affine fit to map units (the Arctic)."""

    def __init__(self, matrix, offset, **kw):
        super().__init__(**kw)
        self.proj = pyproj.Proj(proj="stere", lat_0=90, lat_ts=90, lon_0=40, ellps="WGS84",
                                units="km")
        self.m = np.array(matrix, dtype=float)
        self.c = np.array(offset, dtype=float)
        self.mi = np.linalg.inv(self.m)

    def to_map(self, lon, lat):
        x, y = self.proj(np.asarray(lon, float), np.asarray(lat, float))
        return (self.m[0, 0] * x + self.m[0, 1] * y + self.c[0],
                self.m[1, 0] * x + self.m[1, 1] * y + self.c[1])

    def to_lonlat(self, x, y):
        dx, dy = np.asarray(x, float) - self.c[0], np.asarray(y, float) - self.c[1]
        kx = self.mi[0, 0] * dx + self.mi[0, 1] * dy
        ky = self.mi[1, 0] * dx + self.mi[1, 1] * dy
        return self.proj(kx, ky, inverse=True)


BLACK_SEA = AffineSea(
    matrix=[[356.3909, 13.4323], [-4.4154, 498.3919]], offset=[-10343.57, -20002.74],
    key="black_sea", title="THE BLACK SEA", subtitle="with the Sea of Azov",
    water_level=470.0,
    ports=[Port("Novorossiysk", (-71723, -40740), (37.8025, 44.7201)),
           Port("Sevastopol", (-42250, -40150), (33.5060, 44.6205)),
           Port("Odessa", (-23872.6, -58410.2), (30.7537, 46.5012))],
    task_areas={"burgas": (445, 1249), "sinop": (2946, 876), "constanta": (778, 1914),
                "bosfor": (694, 632), "zmei": (1129, 2274), "Karkinitsky": (1726, 2699),
                "cham": (3770, 569)},
    open_sea=(34.5, 43.3),
    graticule=(1.0, 1.0),
    title_lonlat=(35.0, 40.75),
    compass_lonlat=(31.3, 42.4),
    labels=[
        Label("BLACK  SEA", (34.3, 43.35), "sea"),
        Label("SEA OF AZOV", (36.6, 46.05), "gulf"),
        Label("Karkinit Gulf", (32.6, 45.95), "gulf"),
        Label("Gulf of Burgas", (28.0, 42.4), "gulf"),
        Label("CRIMEA", (34.25, 45.25), "land"),
        Label("ANATOLIA", (32.3, 40.85), "land"),
        Label("CAUCASUS", (40.9, 43.8), "land", -31),
        Label("ROUMANIA", (27.75, 45.0), "land", 90),
        Label("BESSARABIA", (29.0, 46.75), "land"),
        Label("TAURIDA", (34.3, 46.75), "land"),
        Label("KUBAN", (39.2, 45.3), "land"),
        Label("Snake I.", (30.3, 45.3), "islet"),
        Label("Bosphorus", (29.2, 41.15), "islet"),
    ],
    towns=[Town("Odessa", (30.74, 46.48), "n"), Town("Sevastopol", (33.52, 44.60), "w"),
           Town("Novorossiysk", (37.77, 44.72), "e"), Town("Constantinople", (28.98, 41.01), "s"),
           Town("Varna", (27.91, 43.21), "w"),
           Town("Constanța", (28.65, 44.17), "w"), Town("Sinop", (35.15, 42.03), "s"),
           Town("Trebizond", (39.72, 41.00), "s"),
           Town("Batum", (41.64, 41.64), "w"), Town("Sukhum", (41.02, 43.00), "e"),
           Town("Kerch", (36.47, 45.36), "e"), Town("Yalta", (34.16, 44.50), "n"),
           Town("Eupatoria", (33.37, 45.19), "e"), Town("Nikolaev", (32.00, 46.97), "n"),
           Town("Kherson", (32.62, 46.64), "e"), Town("Taganrog", (38.90, 47.22), "n"),
           Town("Feodosia", (35.38, 45.03), "n"), Town("Anapa", (37.32, 44.89), "e"),
           Town("Tuapse", (39.07, 44.10), "e"), Town("Poti", (41.67, 42.15), "w"),
           Town("Zonguldak", (31.79, 41.45), "s"), Town("Ochakov", (31.54, 46.61), "n"),
           Town("Mariupol", (37.55, 47.10), "n")],
    ridges=[Ridge((37.6, 44.85), (42.3, 42.9), 45, 200),  # the Caucasus
            Ridge((33.6, 44.55), (35.2, 44.95), 14, 90),  # the Crimean mountains
            Ridge((34.0, 41.0), (42.0, 40.9), 60, 150),  # the Pontic mountains
            Ridge((31.5, 41.1), (34.5, 41.5), 40, 80),
            Ridge((26.8, 42.75), (27.8, 42.75), 25, 60),  # the Balkan range's end
            Ridge((27.4, 41.95), (28.0, 41.8), 25, 40)],
)

BARENTS_SEA = PolarSea(
    matrix=[[1.221363, 0.057926], [-0.058595, 1.270978]], offset=[3251.893, 4161.933],
    key="barents_sea", title="THE BARENTS SEA", subtitle="and the White Sea",
    water_level=55.0,
    ports=[Port("Murmansk", (-53122, -22683), (33.0197, 68.9447)),
           Port("Varandey", (-77293, -23650), (57.9426, 68.8429)),
           Port("Arkhangelsk", (-59899, -9386), (40.4900, 64.5404))],
    task_areas={"frIo": (3818, 2901), "spitch": (2901, 2683), "nordEarth": (4467, 3101),
                "ianMay": (1010, 1989), "medveg": (1865, 1989), "norvSea": (905, 1304),
                "karskoe": (4362, 2509)},
    open_sea=(40.0, 73.0),
    graticule=(10.0, 2.0),
    title_lonlat=(59.3, 63.1),
    compass_lonlat=(20.0, 84.5),
    labels=[
        Label("BARENTS  SEA", (38.0, 72.3), "sea"),
        Label("WHITE SEA", (38.5, 65.8), "gulf"),
        Label("KARA  SEA", (66.0, 72.5), "sea", 75),
        Label("NORWEGIAN  SEA", (3.0, 67.5), "sea", 42),
        Label("GREENLAND  SEA", (-3.0, 75.0), "sea", 42),
        Label("Novaya Zemlya", (53.5, 73.0), "gulf", 64),
        Label("Spitsbergen", (10.0, 78.5), "gulf", 70),
        Label("FRANZ JOSEF LAND", (52.0, 79.4), "gulf"),
        Label("Bear I.", (19.0, 73.9), "islet"),
        Label("Jan Mayen", (-8.4, 70.75), "islet"),
        Label("Kolguev I.", (49.2, 70.0), "islet"),
        Label("Vaygach I.", (59.2, 70.6), "islet"),
        Label("NORWAY", (15.5, 66.5), "land"),
        Label("SWEDEN", (18.5, 64.6), "land"),
        Label("FINLAND", (27.5, 64.0), "land"),
        Label("KOLA PENINSULA", (36.0, 67.6), "land"),
        Label("ARCHANGEL GOVERNMENT", (50.0, 65.3), "land"),
        Label("SIBERIA", (76.4, 69.4), "land"),
        Label("GREENLAND", (-32.0, 70.0), "land"),
        Label("ICELAND", (-18.5, 64.9), "island"),
    ],
    towns=[Town("Murmansk", (33.08, 68.97), "w"), Town("Arkhangelsk", (40.54, 64.54), "e"),
           Town("Varandey", (58.00, 68.82), "s"), Town("Vardø", (31.11, 70.37), "e"),
           Town("Kem", (34.58, 64.95), "w"), Town("Mezen", (44.24, 65.84), "e"),
           Town("Onega", (38.10, 63.90), "s"), Town("Narvik", (17.43, 68.44), "s"),
           Town("Kirkenes", (30.05, 69.73), "s"),
           Town("Pustozersk", (52.80, 67.55), "s")],
    ridges=[Ridge((53.5, 71.0), (68.0, 76.7), 50, 120),  # Novaya Zemlya
            Ridge((15.0, 77.0), (16.0, 79.7), 70, 110),  # Spitsbergen
            Ridge((8.5, 62.0), (20.5, 69.3), 80, 150),  # the Scandinavian mountains
            Ridge((33.6, 67.7), (34.0, 67.75), 20, 90),  # the Khibiny
            Ridge((50.0, 80.5), (62.0, 81.0), 70, 50),  # Franz Josef Land
            Ridge((-30.0, 68.5), (-22.0, 72.0), 150, 200),  # Greenland's ice
            Ridge((-19.0, 64.8), (-16.0, 65.3), 60, 100),  # Iceland
            Ridge((-8.3, 71.0), (-8.0, 71.1), 12, 150),  # Jan Mayen's volcano
            Ridge((59.5, 65.0), (65.5, 68.5), 90, 60),  # the Polar Urals
            Ridge((61.0, 69.5), (64.5, 68.9), 20, 30)],
)

SEAS = [BLACK_SEA, BARENTS_SEA]


def pixel_centres(sea):
    """Lon/lat of every chart pixel centre, shaped (HEIGHT, WIDTH); row 0 is the top of the map."""
    cols, rows = np.meshgrid(np.arange(WIDTH) + 0.5, np.arange(HEIGHT) + 0.5)
    return pixel_to_lonlat(sea, cols, rows)


def map_to_pixel(x, y):
    """Chart pixel (column, row from the top) holding a map position, as the game samples it."""
    col = int(x / MAP_UNITS_PER_PIXEL)
    row = HEIGHT - 1 - int(y / MAP_UNITS_PER_PIXEL)
    return col, row


def lonlat_to_pixel_float(sea, lon, lat):
    """Fractional pixel coordinates (column, row from the top edge) of a geographic point."""
    x, y = sea.to_map(lon, lat)
    return np.asarray(x) / MAP_UNITS_PER_PIXEL, HEIGHT - np.asarray(y) / MAP_UNITS_PER_PIXEL


def pixel_to_lonlat(sea, col, row):
    """Geographic point at fractional pixel coordinates (column, row from the top edge)."""
    return sea.to_lonlat(np.asarray(col) * MAP_UNITS_PER_PIXEL,
                         (HEIGHT - np.asarray(row)) * MAP_UNITS_PER_PIXEL)


def px_per_km(sea, lon, lat):
    """Chart pixels per kilometre along the meridian at a point."""
    c0, r0 = lonlat_to_pixel_float(sea, lon, lat)
    c1, r1 = lonlat_to_pixel_float(sea, lon, lat + 1.0)
    return float(np.hypot(c1 - c0, r1 - r0)) / KM_PER_DEGREE
