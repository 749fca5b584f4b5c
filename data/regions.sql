-- A small sample of the region catalogue; the build makes app.db from it.
--
-- Name1 is simplified Chinese, Name2 English and Name3 traditional Chinese. The ids of provinces
-- lie above 100000. Cities and areas share the ids below that, so no id is used for both.

BEGIN;

CREATE TABLE AdminRegion_Province (ID INTEGER PRIMARY KEY, Name1 TEXT, Name2 TEXT, Name3 TEXT);
INSERT INTO AdminRegion_Province VALUES
  (100001, '北京市', 'Beijing', '北京市'),
  (100002, '上海市', 'Shanghai', '上海市'),
  (100003, '广东省', 'Guangdong', '廣東省');

CREATE TABLE AdminRegion_City (
  ID INTEGER PRIMARY KEY, ProvinceID INT, Name1 TEXT, Name2 TEXT, Name3 TEXT);
INSERT INTO AdminRegion_City VALUES
  (1, 100001, '北京', 'Beijing', '北京'),
  (2, 100002, '上海', 'Shanghai', '上海'),
  (3, 100003, '广州', 'Guangzhou', '廣州'),
  (4, 100003, '深圳', 'Shenzhen', '深圳'),
  (5, 100003, '珠海', 'Zhuhai', '珠海');

-- A map name is the one to search a map for.
CREATE TABLE AdminRegion_District (
  ID INTEGER PRIMARY KEY, CityID INT, Name1 TEXT, Name2 TEXT, Name3 TEXT,
  MapName1 TEXT, MapName2 TEXT, MapName3 TEXT);
INSERT INTO AdminRegion_District VALUES
  (10, 1, '东城区', 'Dongcheng', '東城區', '北京市东城区', 'Dongcheng, Beijing', '北京市東城區'),
  (11, 1, '海淀区', 'Haidian', '海淀區', '北京市海淀区', 'Haidian, Beijing', '北京市海淀區'),
  (20, 2, '黄浦区', 'Huangpu', '黃浦區', '上海市黄浦区', 'Huangpu, Shanghai', '上海市黃浦區'),
  (21, 2, '浦东新区', 'Pudong', '浦東新區', '上海市浦东新区', 'Pudong, Shanghai', '上海市浦東新區'),
  (30, 3, '天河区', 'Tianhe', '天河區', '广州市天河区', 'Tianhe, Guangzhou', '廣州市天河區'),
  (40, 4, '福田区', 'Futian', '福田區', '深圳市福田区', 'Futian, Shenzhen', '深圳市福田區'),
  (41, 4, '南山区', 'Nanshan', '南山區', '深圳市南山区', 'Nanshan, Shenzhen', '深圳市南山區'),
  (50, 5, '香洲区', 'Xiangzhou', '香洲區', '珠海市香洲区', 'Xiangzhou, Zhuhai', '珠海市香洲區');

-- The reference position of each area: longitude and latitude in degrees.
CREATE TABLE AdminRegion_JWD (ID INTEGER PRIMARY KEY, JingDu TEXT, WeiDu TEXT);
INSERT INTO AdminRegion_JWD VALUES
  (10, '116.416', '39.928'),
  (11, '116.298', '39.959'),
  (20, '121.484', '31.231'),
  (21, '121.544', '31.221'),
  (30, '113.361', '23.124'),
  (40, '114.055', '22.521'),
  (41, '113.930', '22.533'),
  (50, '113.543', '22.266');

COMMIT;
