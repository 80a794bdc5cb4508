/*
 * Provides the gun selection with its texts: status messages, the install button's label, and the
 * name and data sheet of each weapon. Prefixes that are completed with a name or a number end in a
 * space, while the confirmation and the button label stand alone. The two weapon arrays run in
 * parallel, so one index must mean the same gun in both. Each text lists its languages as English,
 * Russian, Portuguese, Italian, French, and only the position tells them apart, so a swapped
 * string would appear in the wrong language. The constants are inline, so several source files can
 * include the header without clashing definitions.
 */
#pragma once

#include <array>

#include "game/text5.h"

namespace ballast {

// Status lines of the gun selection: the class name or the missing points follow each prefix.
inline constexpr Text5 kGunNotSuitable{"The gun is not suitable for ", "Пушка не подходит для лодки ",
                                       "A arma não é adequada para ", "La pistola non è adatta per ",
                                       "Le pistolet n'est pas adapté pour "};
// The class name goes directly after the trailing space, which all five strings keep; without it
// the name would run into the last word. For a class named X the English line reads "Already
// installed on X", with no full stop after it. The Russian text, like that of kGunNotSuitable,
// already contains the word for boat, so the bare class name is enough there as well.
inline constexpr Text5 kAlreadyInstalled{"Already installed on ", "Установлено на лодку ", "Já instalado em ",
                                         "Già installato su ", "Déjà installé sur "};
// A number completes this line, not a class name, and it is the shortfall, whereas kSkillWord goes
// with the full requirement. For a gun that needs 5 points and a player who has 3, the texts read
// "Skill missing: 2" and "5 skill.". The spaces are placed to match: this prefix ends with one
// because the number comes after it, and kSkillWord begins with one because the number comes
// before it. Neither text changes with the number, so 1 and 5 get the same wording.
inline constexpr Text5 kSkillMissing{"Skill missing: ", "Не хватает навыка: ", "Habilidade ausente: ",
                                     "Abilità mancante: ", "Compétence manquante: "};
// The word after a gun's required points.
inline constexpr Text5 kSkillWord{" skill.", " навыка.", " habilidade.", " abilità.", " compétence."};
// The install confirmation.
inline constexpr Text5 kInstalled{"Installed.", "Установлено.", "Instalado.", "Installed.", "Installée."};
// The install button's label (the game's own choice of words).
inline constexpr Text5 kInstallLabel{"Install", "Установить", "Instalar", "Installa", "Installer"};

// The weapons by selection number 1..5: machine gun, 37, 47, 57 and 75 mm.
inline constexpr std::array<Text5, 5> kWeaponNames{{
    {"Maxim machine gun caliber 7.62 mm", "Пулемёт Максима калибра 7,62 мм", "Calibre de metralhadora Maxim 7,62 mm",
     "Mitragliatrice Maxim calibro 7,62 mm", "Mitrailleuse Maxim calibre 7,62 mm"},
    {"Ship single-barreled 37-mm. Hotchkiss cannon.", "Корабельная одноствольная 37-мм. пушка Гочкиса. ",
     "Navio de cano único 37-mm. сanhão Hotchkiss.", "Nave a canna singola da 37-mm. сannone Hotchkiss.",
     "Navire à canon unique de 37-mm. сanon Hotchkiss."},
    {"Hotchkiss 47-mm rapid-fire cannon", "47-мм скорострельная пушка Гочкиса",
     "Canhão de disparo rápido Hotchkiss 47-mm", "Cannone a fuoco rapido Hotchkiss da 47 mm",
     "Canon à tir rapide Hotchkiss 47-mm"},
    {"Hotchkiss ship's 57mm cannon.", "Корабельная 57-мм пушка Гочкиса", "Canhão de 57 mm do navio Hotchkiss.",
     "Cannone da 57 mm della nave Hotchkiss.", "Canon de 57 mm du navire Hotchkiss."},
    {"Kane's 75mm ship cannon", "Корабельная 75-мм пушка Канэ", "Canhão de navio 75 mm de Kane",
     "Cannone navale da 75 mm di Kane", "Canon de 75 mm de Kane"},
}};

// Data sheets in the order of kWeaponNames: selection number n is at index n - 1, so number 4, the
// 57 mm gun, is at index 3, and using 5 as an index would read past the end. Neighbouring literals
// are joined into one string, and a comma marks the next language; a stray comma inside a text
// would shift the languages after it. Joining adds no space, so the pieces carry it: "830 " and
// "m/s" give "830 m/s". Figures are written out per language, with a decimal point in English and
// a comma in the other four, so a changed value needs five edits.
inline constexpr std::array<Text5, 5> kWeaponDescriptions{{
    {"Caliber: 7.62 mm. Barrel length: 721 mm. Sighting range of about 2000 m. Muzzle velocity: (7.62 × 54 mm) 830 "
     "m/s. Rate of fire: 600 rounds per minute. Machine gun weight about 30 kg.",
     "Калибр: 7,62 мм. Длина ствола: 721 мм. Прицельная дальность около 2000 м. Начальная скорость пули: (7,62 × 54 "
     "мм) 830 м/с. Темп стрельбы: 600 выстрелов в минуту. Масса пулемёта около 30 кг.",
     "Calibre: 7,62 mm. Cano: 721 mm. Alcance de mira de cerca de 2000 m. Velocidade na boca: (7,62 × 54 mm) 830 m/s. "
     "Cadência: 600 tiros por minuto. Peso da metralhadora cerca de 30 kg.",
     "Calibro: 7,62 mm. Canna: 721 mm. Portata di mira circa 2000 m. Velocità alla volata: (7,62 × 54 mm) 830 m/s. "
     "Cadenza: 600 colpi al minuto. Peso della mitragliatrice circa 30 kg.",
     "Calibre : 7,62 mm. Canon : 721 mm. Portée de visée d'environ 2000 m. Vitesse initiale : (7,62 × 54 mm) 830 m/s. "
     "Cadence : 600 coups par minute. Masse de la mitrailleuse environ 30 kg."},
    {"Projectile weight 0.5 kg. Initial speed 442 m/s. Barrel length 22.8 calibers. Bottom fuse or 8-second remote "
     "tube. Closing and opening the shutter manually. The weight of the gun with the installation is about 90 - 100 "
     "kg. The installation is of swivel type with a shoulder rest, a hydraulic recoil brake and a spring knurler.",
     "Масса снаряда 0,5 кг. Начальная скорость 442 м/с. Длина ствола 22,8 калибра. Донный взрыватель или 8-секундная "
     "дистанционная трубка. Затвор открывается и закрывается вручную. Масса пушки с установкой около 90–100 кг. "
     "Установка вертлюжная, с плечевым упором, гидравлическим тормозом отката и пружинным накатником.",
     "Projétil de 0,5 kg. Velocidade inicial 442 m/s. Cano de 22,8 calibres. Espoleta de base ou tubo de 8 segundos. "
     "Culatra aberta e fechada à mão. Peso do canhão com o reparo cerca de 90 - 100 kg. Reparo giratório com apoio "
     "de ombro, freio hidráulico de recuo e recuperador de mola.",
     "Proietto da 0,5 kg. Velocità iniziale 442 m/s. Canna di 22,8 calibri. Spoletta di fondello o a tempo di 8 "
     "secondi. Otturatore manuale. Peso del cannone con l'affusto circa 90 - 100 kg. Affusto girevole con "
     "appoggiaspalla, freno idraulico e ricuperatore a molla.",
     "Obus de 0,5 kg. Vitesse initiale 442 m/s. Canon de 22,8 calibres. Fusée de culot ou fusée à temps de 8 secondes. "
     "Culasse manœuvrée à la main. Masse du canon avec l'affût environ 90 - 100 kg. Affût pivotant avec appui "
     "d'épaule, frein hydraulique et récupérateur à ressort."},
    {"Caliber: 47 mm. Barrel length: 43.5 caliber. Range: 4.6 km. Armor piercing at the muzzle: 88 mm. Projectile "
     "muzzle velocity: 701 m/s. Rate of fire: 15 rounds per minute.",
     "Калибр: 47 мм. Длина ствола: 43,5 калибра. Дальность: 4,6 км. Бронепробиваемость у дульного среза: 88 мм. "
     "Начальная скорость снаряда: 701 м/с. Темп стрельбы: 15 выстрелов в минуту.",
     "Calibre: 47 mm. Cano: 43,5 calibres. Alcance: 4,6 km. Perfuração na boca: 88 mm. Velocidade do projétil: 701 "
     "m/s. Cadência: 15 tiros por minuto.",
     "Calibro: 47 mm. Canna: 43,5 calibri. Gittata: 4,6 km. Perforazione alla volata: 88 mm. Velocità del proietto: "
     "701 m/s. Cadenza: 15 colpi al minuto.",
     "Calibre : 47 mm. Canon : 43,5 calibres. Portée : 4,6 km. Perforation à la bouche : 88 mm. Vitesse de l'obus : "
     "701 m/s. Cadence : 15 coups par minute."},
    {"Caliber: 57 mm. Barrel length: 40 calibers. Range: 8.6 km. Projectile muzzle velocity: 538 m/s. Rate of fire: "
     "15-20 rounds per minute. Gun weight 385 kg.",
     "Калибр: 57 мм. Длина ствола: 40 калибров. Дальность: 8,6 км. Начальная скорость снаряда: 538 м/с. Темп "
     "стрельбы: 15–20 выстрелов в минуту. Масса орудия 385 кг.",
     "Calibre: 57 mm. Cano: 40 calibres. Alcance: 8,6 km. Velocidade do projétil: 538 m/s. Cadência: 15-20 tiros por "
     "minuto. Peso do canhão 385 kg.",
     "Calibro: 57 mm. Canna: 40 calibri. Gittata: 8,6 km. Velocità del proietto: 538 m/s. Cadenza: 15-20 colpi al "
     "minuto. Peso del cannone 385 kg.",
     "Calibre : 57 mm. Canon : 40 calibres. Portée : 8,6 km. Vitesse de l'obus : 538 m/s. Cadence : 15-20 coups par "
     "minute. Masse du canon 385 kg."},
    {"Caliber: 75 mm. Barrel length: 50 caliber. Range: high-explosive projectile 9150 m. Muzzle velocity of the "
     "projectile: 823 m/s. Rate of fire: 12-15 rounds per minute. The weight of the gun is about 900 kg.",
     "Калибр: 75 мм. Длина ствола: 50 калибров. Дальность: фугасным снарядом 9150 м. Начальная скорость снаряда: 823 "
     "м/с. Темп стрельбы: 12–15 выстрелов в минуту. Масса орудия около 900 кг.",
     "Calibre: 75 mm. Cano: 50 calibres. Alcance: projétil explosivo 9150 m. Velocidade do projétil: 823 m/s. "
     "Cadência: 12-15 tiros por minuto. Peso do canhão cerca de 900 kg.",
     "Calibro: 75 mm. Canna: 50 calibri. Gittata: proietto esplosivo 9150 m. Velocità del proietto: 823 m/s. Cadenza: "
     "12-15 colpi al minuto. Peso del cannone circa 900 kg.",
     "Calibre : 75 mm. Canon : 50 calibres. Portée : obus explosif 9150 m. Vitesse de l'obus : 823 m/s. Cadence : "
     "12-15 coups par minute. Masse du canon environ 900 kg."},
}};

}  // namespace ballast
