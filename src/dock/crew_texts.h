/*
 * Supplies the text about the crew: the pieces of an efficiency line, and the titles and
 * descriptions of five posts. The line has to be assembled around a number, whereas the posts are
 * finished texts picked by index. Titles and descriptions are separate arrays that share one
 * order, so adding or moving a post means the same change in both, and a new post also means
 * raising both array sizes. Inside an entry the languages stand as English, Russian, Portuguese,
 * Italian, French, told apart by position alone. The constants are inline, so the header can be
 * included from several source files.
 */
#pragma once

#include <array>

#include "game/text5.h"

namespace ballast {

// The efficiency line: prefix, whole percent, suffix.
inline constexpr Text5 kEfficiencyPrefix{"Efficiency: ", "Эффективность: ", "Eficiência: ", "Efficienza: ",
                                         "Efficacité: "};
// Brings the percent sign itself, so the number before it has to be on a scale of 0 to 100 and not
// a fraction: 75 gives "Efficiency: 75 % ", while 0.75 would read as less than one percent. The
// spacing belongs to the suffix too. Four languages have a space on both sides of the sign, but
// the Italian string is the bare sign and gives "Efficienza: 75%". Code that appends more text
// therefore cannot count on a trailing space in every language. The space before the number comes
// from the prefix.
inline constexpr Text5 kEfficiencySuffix{" % ", " % ", " % ", "%", " % "};

// The five posts in the order boatswain, electrician, mine-machine conductor, helmsman, engineer.
inline constexpr std::array<Text5, 5> kPostTitles{{
    {"Senior boatswain", "Старший боцман", "Contramestre", "Nostromo anziano", "Maître d'équipage"},
    {"Electrician conductor", "Кондуктор электрик", "Maestro eletricista", "Conduttore elettricista",
     "Conducteur électricien"},
    {"Mine-machine conductor", "Минно-машинный кондуктор", "Maquinista de mina", "Conduttore della miniera",
     "Conducteur de mine-machine"},
    {"Helmsman", "Рулевой кондуктор", "Gabarito de direção", "Maschera di sterzo", "Gabarit de direction"},
    {"Senior Engineer", "Старший машинный содержатель", "Engenheiro senior", "Ingegnere senior", "Ingénieur senior"},
}};

// Uses the index order of kPostTitles, so index 3 is the helmsman in both. Each text tells the
// player what the post's efficiency speeds up: hull repair, battery charging and discharging,
// torpedo loading and gun fire, diving, surfacing and rudder repair, and engine repair. If the
// game's effect of a post changes, its text has to change in all five languages. Pieces without a
// comma between them are joined into one string with nothing added, so each break needs its own
// space, as in "armament, " before "compass"; a comma belongs only after a language's last piece.
inline constexpr std::array<Text5, 5> kPostDescriptions{{
    {"The chief boatswain is responsible for rigging, cleaning anchors, all equipment down to the ship's armament, "
     "compass, rudder control, and patching techniques. Its effectiveness increases the rate at which a submarine's "
     "durable hull is repaired after being damaged in battle.",
     "Старший боцман отвечает за такелаж, уборку якорей, всё имущество вплоть до вооружения корабля, компас, "
     "управление рулями и заделку пробоин. Его эффективность ускоряет ремонт прочного корпуса лодки после "
     "повреждений в бою.",
     "O contramestre cuida do cordame, das âncoras, de todo o equipamento até o armamento, da bússola, do leme e dos "
     "remendos. Sua eficiência acelera o reparo do casco resistente após danos em combate.",
     "Il nostromo anziano cura l'attrezzatura, le ancore, tutto il materiale fino all'armamento, la bussola, i timoni "
     "e le riparazioni delle falle. La sua efficienza accelera la riparazione dello scafo resistente dopo i danni in "
     "battaglia.",
     "Le maître d'équipage répond du gréement, des ancres, de tout le matériel jusqu'à l'armement, du compas, des "
     "barres et du colmatage. Son efficacité accélère la réparation de la coque épaisse après les dégâts du combat."},
    {"An electrician conductor is responsible for the electrical part of the submarine. Monitors the condition of "
     "electric motors, current generators, storage batteries, and their timely charging. The speed of charging and "
     "discharging batteries depends on its efficiency.",
     "Кондуктор электрик отвечает за электрическую часть лодки. Следит за состоянием электромоторов, генераторов "
     "тока, аккумуляторных батарей и их своевременной зарядкой. От его эффективности зависит скорость зарядки и "
     "разрядки батарей.",
     "O maestro eletricista cuida da parte elétrica do submarino: motores elétricos, geradores, baterias e sua carga "
     "a tempo. A velocidade de carga e descarga das baterias depende da sua eficiência.",
     "Il conduttore elettricista è responsabile della parte elettrica del sottomarino: motori elettrici, generatori, "
     "batterie e la loro carica puntuale. La velocità di carica e scarica delle batterie dipende dalla sua "
     "efficienza.",
     "Le conducteur électricien répond de la partie électrique du sous-marin : moteurs électriques, génératrices, "
     "batteries et leur charge à temps. La vitesse de charge et de décharge des batteries dépend de son efficacité."},
    {"The mine-machine conductor is responsible for the submarine's torpedo and artillery armament. The speed of "
     "loading torpedoes and the rate of fire of deck guns depend on its effectiveness.",
     "Минно-машинный кондуктор отвечает за торпедное и артиллерийское вооружение лодки. От его эффективности "
     "зависят скорость заряжания торпед и темп стрельбы палубных орудий.",
     "O maquinista de mina cuida do armamento de torpedos e de artilharia. A velocidade de carregar torpedos e a "
     "cadência dos canhões dependem da sua eficiência.",
     "Il conduttore della miniera è responsabile dei siluri e dell'artiglieria del sottomarino. La velocità di "
     "caricamento dei siluri e la cadenza dei cannoni dipendono dalla sua efficienza.",
     "Le conducteur de mine-machine répond des torpilles et de l'artillerie du sous-marin. La vitesse de chargement "
     "des torpilles et la cadence des canons dépendent de son efficacité."},
    {"The helmsman monitors the condition of all steering mechanisms. Responsible for the timely and correct "
     "position of the bow and stern rudders when surfacing or submerging a submarine. The speed of submersion and "
     "ascent of the boat and the speed of repair of rudder damage depend on its effectiveness.",
     "Рулевой кондуктор следит за всеми рулевыми механизмами. Отвечает за своевременную и правильную перекладку "
     "носовых и кормовых рулей при всплытии и погружении. От его эффективности зависят скорость погружения и "
     "всплытия и скорость ремонта рулей.",
     "O timoneiro vigia todos os mecanismos de governo e a posição correta dos lemes de proa e de popa ao emergir ou "
     "submergir. A velocidade de imersão e subida e a do reparo dos lemes dependem da sua eficiência.",
     "Il timoniere controlla tutti i meccanismi di governo e la giusta posizione dei timoni di prua e di poppa in "
     "emersione e immersione. La velocità di immersione e di risalita e quella di riparazione dei timoni dipendono "
     "dalla sua efficienza.",
     "Le timonier surveille tous les mécanismes de barre et la bonne position des barres avant et arrière à la "
     "plongée et à la remontée. La vitesse de plongée et de remontée et celle de réparation des barres dépendent de "
     "son efficacité."},
    {"The senior engine engineer is responsible for the condition of the hold property and the propulsion system. "
     "The speed of repair of kerosene or diesel engines of a submarine in case of damage depends on its efficiency.",
     "Старший машинный содержатель отвечает за трюмное имущество и двигательную установку. От его эффективности "
     "зависит скорость ремонта керосиновых или дизельных двигателей лодки при повреждениях.",
     "O engenheiro sênior cuida do porão e do sistema de propulsão. A velocidade de reparo dos motores a querosene "
     "ou diesel depende da sua eficiência.",
     "L'ingegnere senior è responsabile della stiva e dell'apparato motore. La velocità di riparazione dei motori a "
     "cherosene o diesel dipende dalla sua efficienza.",
     "L'ingénieur senior répond de la cale et de l'appareil propulsif. La vitesse de réparation des moteurs à pétrole "
     "ou diesel dépend de son efficacité."},
}};

}  // namespace ballast
