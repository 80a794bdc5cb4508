/*
 * Holds the dock's wording as compile-time constants: panel titles, boat and port names, event-log
 * lines, the fixed parts of the tonnage and stats lines, and the long boat descriptions. The
 * strings of an entry run English, Russian, Portuguese, Italian, French, while ruEn takes just the
 * English and the Russian one. Boat names and descriptions share one order, so class 1 is index 0
 * and class 5 is index 4, whereas a port's number is its index unchanged. Literals with no comma
 * between them join into one string, so a piece of a description that another piece follows ends
 * with its own space.
 */
#pragma once

#include <array>

#include "game/text5.h"

namespace ballast {

// The dock's panel titles and the skill line's prefix.
inline constexpr Text5 kArmamentLabel{"Armament", "Вооружение", "Armamento", "Armamento", "Armement"};
// The language is told by position alone: the second string is the Russian title and the fifth the
// French one, as in kArmamentLabel. Two strings swapped inside the braces would still compile and
// would show the wrong language, so keep the order when editing. A title is complete in itself and
// takes no value, hence no colon and no trailing space, unlike the prefixes below. Being inline
// constexpr, the constant can sit in a header included by several sources and still be one object.
inline constexpr Text5 kCrewLabel{"Ship crew", "Экипаж", "Equipe técnica", "Equipaggio", "Équipage"};
// The colon and the space after it are part of the text, so a value can be joined straight on:
// "Skill: " and 5000 give "Skill: 5000", and the Russian string gives "Навык: 5000". Dropping the
// space in one translation would run word and number together in that language only, which is easy
// to overlook when testing in another. There is no matching suffix, so the value ends the line; a
// language that needs a word after the number would need a suffix constant like kSpeedSuffix.
inline constexpr Text5 kSkillPrefix{"Skill: ", "Навык: ", "Habilidade: ", "Abilità: ", "Compétence: "};

// The boat classes 1..5 by name: Russian names for Russian, the English ones for every other language.
inline constexpr std::array<Text5, 5> kBoatNames{{ruEn("Sudak", "Судак"), ruEn("Minoga", "Минога"),
                                                 ruEn("Kasatka", "Касатка"), ruEn("Karp", "Карп"),
                                                 ruEn("AH", "АГ")}};

// The ports 0..6 by name (0 stands for Novorossiysk).
inline constexpr std::array<Text5, 7> kPortNames{{ruEn("Novorossiysk", "Новороссийск"),
                                                 ruEn("Novorossiysk", "Новороссийск"),
                                                 ruEn("Sevastopol", "Севастополь"), ruEn("Odessa", "Одесса"),
                                                 ruEn("Murmansk", "Мурманск"), ruEn("Varandey", "Варандей"),
                                                 ruEn("Arkhangelsk", "Архангельск")}};

// Event-log lines of entering and leaving a port.
inline constexpr Text5 kEnteringDock = ruEn("Entering the dock.", "Постановка в док.");
// ruEn takes the English text first and the Russian second, the reverse of what its name suggests,
// so swapped arguments would compile and show each language the other's line. Portuguese, Italian
// and French players read the English "Left the port." here. To translate the line for them,
// replace the call with five strings in braces, as kCrewLabel has. The sentence is whole, with its
// own period, and needs nothing joined before or after it.
inline constexpr Text5 kLeftPort = ruEn("Left the port.", "Вышли из порта.");

// The remaining-tonnage line: prefix, tons, suffix.
inline constexpr Text5 kTonnagePrefix{"Sink ", "Топите еще ", "Pegue mais ", "Affondane altri ", "Couler "};
// The suffix begins with a space and the prefix ends with one, so the bare number goes between
// them: 30000 gives "Sink 30000 t. for a submarine assignment." and, in French, "Couler 30000 t.
// plus pour la mission sous-marine." Prefix and suffix must come from the same language, because
// each translation splits its sentence around the number in its own way. The comma after each
// string matters: without it two neighbouring literals would merge into one, and the later
// languages would each move one place forward.
inline constexpr Text5 kTonnageSuffix{" t. for a submarine assignment.", " т. для назначения на лодку",
                                      " t. para a atribuição do submarino.", " t. l'assegnazione del sottomarino.",
                                      " t. plus pour la mission sous-marine."};

// The boat's stats lines.
inline constexpr Text5 kSpeedPrefix{"Surface speed: ", "Надводная скорость: ", "Velocidade da superfície: ",
                                    "Velocità di superficie: ", "Vitesse de surface: "};
// Closes the line that kSpeedPrefix opens, bringing its own leading space and final period:
// "Surface speed: ", 8.5 and " knots." give "Surface speed: 8.5 knots." Each language has one
// fixed unit word, whatever the number is. The decimal mark comes with the value and not from
// these strings, while the descriptions below have theirs written in, a point in English and a
// comma in the other four languages.
inline constexpr Text5 kSpeedSuffix{" knots.", " узлов.", " nós.", " nodi.", " nœuds."};
// The count ends this line, so there is no suffix: the prefix and 4 give "Number of torpedoes: 4".
// The descriptions below state armament as plain text, with 3 torpedoes for class 1, 4 for class
// 2, 3 for class 4 and 8 for class 5, while class 3 lists four external tubes and no torpedo
// count. Nothing ties that text to the value joined here, so a changed count has to be edited in
// all five languages of the description as well.
inline constexpr Text5 kTorpedoesPrefix{"Number of torpedoes: ", "Количество торпед: ", "Número de torpedos: ",
                                        "Numero di siluri: ", "Nombre de torpilles: "};
// Works like kTorpedoesPrefix: the value follows the trailing space and ends the line, so 1907
// would read "Launching: 1907". Of the descriptions below, only the one for class 4 gives building
// years, 1904 to 1906; those for classes 1 and 3 name just the early twentieth century, and those
// for classes 2 and 5 give no date. A launch date therefore can't be taken from the descriptions
// and has to be supplied separately.
inline constexpr Text5 kLaunchPrefix{"Launching: ", "Спуск на воду: ", "Lançamento: ", "Lancio: ", "Lancement: "};

// The descriptions of the five boat classes.
inline constexpr std::array<Text5, 5> kBoatDescriptions{{
    {"Russian submarine of the early XX century, the sixth ship of the Holland-VIIR project («Som» type). Length "
     "20.85 m, width 3.66 m, draft 2.9 m. Surface speed: 8.5 knots. Underwater speed: 6 knots. Immersion depth: 30 "
     "meters. Crew: 22 people. Power plant: 1 engine 160 HP, 1 electric motor 70 HP Armament: 1 torpedo tube of 457 "
     "mm caliber, 3 torpedoes.",
     "Русская подводная лодка начала XX века, шестой корабль проекта Holland-VIIR (тип «Сом»). Длина 20,85 м, ширина "
     "3,66 м, осадка 2,9 м. Надводная скорость: 8,5 узла. Подводная скорость: 6 узлов. Глубина погружения: 30 м. "
     "Экипаж: 22 человека. Силовая установка: 1 двигатель 160 л.с., 1 электромотор 70 л.с. Вооружение: 1 торпедный "
     "аппарат калибра 457 мм, 3 торпеды.",
     "Submarino russo do início do século XX, o sexto navio do projeto Holland-VIIR (tipo «Som»). Comprimento 20,85 "
     "m, largura 3,66 m, calado 2,9 m. Velocidade na superfície: 8,5 nós. Submerso: 6 nós. Profundidade: 30 m. "
     "Tripulação: 22 pessoas. Propulsão: 1 motor de 160 cv, 1 motor elétrico de 70 cv. Armamento: 1 tubo de torpedo "
     "de 457 mm, 3 torpedos.",
     "Sottomarino russo dell'inizio del XX secolo, sesta unità del progetto Holland-VIIR (tipo «Som»). Lunghezza "
     "20,85 m, larghezza 3,66 m, pescaggio 2,9 m. Velocità in superficie: 8,5 nodi. In immersione: 6 nodi. "
     "Profondità: 30 m. Equipaggio: 22 persone. Propulsione: 1 motore da 160 CV, 1 motore elettrico da 70 CV. "
     "Armamento: 1 tubo lanciasiluri da 457 mm, 3 siluri.",
     "Sous-marin russe du début du XXe siècle, sixième navire du projet Holland-VIIR (type «Som»). Longueur 20,85 m, "
     "largeur 3,66 m, tirant d'eau 2,9 m. Vitesse en surface : 8,5 nœuds. En plongée : 6 nœuds. Immersion : 30 m. "
     "Équipage : 22 hommes. Propulsion : 1 moteur de 160 ch, 1 moteur électrique de 70 ch. Armement : 1 tube "
     "lance-torpilles de 457 mm, 3 torpilles."},
    {"The first Russian submarine equipped with a diesel engine. A major improvement was the replacement of external "
     "torpedo tubes with internal tubular ones. Length 32.6 m, width 2.8 m, draft 2.8 m Surface speed: 10.5 knots "
     "Submarine speed: 5 knots. Immersion depth: 45 meters. Crew: 18 people. Power plant: 2 diesels 120 hp each, 1 "
     "electric motor 70 hp. Armament: 2 torpedo tubes of 457 mm caliber, 4 torpedoes.",
     "Первая русская подводная лодка с дизельным двигателем. Важным улучшением стала замена наружных торпедных "
     "аппаратов внутренними трубчатыми. Длина 32,6 м, ширина 2,8 м, осадка 2,8 м. Надводная скорость: 10,5 узла. "
     "Подводная скорость: 5 узлов. Глубина погружения: 45 м. Экипаж: 18 человек. Силовая установка: 2 дизеля по "
     "120 л.с., 1 электромотор 70 л.с. Вооружение: 2 торпедных аппарата калибра 457 мм, 4 торпеды.",
     "O primeiro submarino russo com motor diesel. Uma grande melhoria foi trocar os tubos de torpedo externos por "
     "tubos internos. Comprimento 32,6 m, largura 2,8 m, calado 2,8 m. Superfície: 10,5 nós. Submerso: 5 nós. "
     "Profundidade: 45 m. Tripulação: 18 pessoas. Propulsão: 2 diesel de 120 cv, 1 motor elétrico de 70 cv. "
     "Armamento: 2 tubos de torpedo de 457 mm, 4 torpedos.",
     "Il primo sottomarino russo con motore diesel. Un grande miglioramento fu sostituire i lanciasiluri esterni con "
     "tubi interni. Lunghezza 32,6 m, larghezza 2,8 m, pescaggio 2,8 m. Superficie: 10,5 nodi. Immersione: 5 nodi. "
     "Profondità: 45 m. Equipaggio: 18 persone. Propulsione: 2 diesel da 120 CV, 1 motore elettrico da 70 CV. "
     "Armamento: 2 tubi lanciasiluri da 457 mm, 4 siluri.",
     "Le premier sous-marin russe à moteur diesel. Grand progrès : les tubes lance-torpilles extérieurs remplacés par "
     "des tubes intérieurs. Longueur 32,6 m, largeur 2,8 m, tirant d'eau 2,8 m. Surface : 10,5 nœuds. Plongée : 5 "
     "nœuds. Immersion : 45 m. Équipage : 18 hommes. Propulsion : 2 diesels de 120 ch, 1 moteur électrique de 70 ch. "
     "Armement : 2 tubes de 457 mm, 4 torpilles."},
    {"Russian single-hull submarine of the early 20th century, the lead ship of the «Kasatka»-class. Length 33.5 m, "
     "width 3.4 m, draft 2.8 m. Surface speed: 8.5 knots. Submerged speed: 5.5 knots. Immersion depth: 50 meters. "
     "Crew: 24 people. Power plant: 2 petrol engines of 60 HP, 1 electric motor 100 HP. Armament: 4 external 457 mm "
     "torpedo tubes of the Drzewiecki system.",
     "Русская однокорпусная подводная лодка начала XX века, головной корабль типа «Касатка». Длина 33,5 м, ширина "
     "3,4 м, осадка 2,8 м. Надводная скорость: 8,5 узла. Подводная скорость: 5,5 узла. Глубина погружения: 50 м. "
     "Экипаж: 24 человека. Силовая установка: 2 бензиновых двигателя по 60 л.с., 1 электромотор 100 л.с. "
     "Вооружение: 4 наружных торпедных аппарата системы Джевецкого калибра 457 мм.",
     "Submarino russo de casco simples do início do século XX, navio líder da classe «Kasatka». Comprimento 33,5 m, "
     "largura 3,4 m, calado 2,8 m. Superfície: 8,5 nós. Submerso: 5,5 nós. Profundidade: 50 m. Tripulação: 24 "
     "pessoas. Propulsão: 2 motores a gasolina de 60 cv, 1 motor elétrico de 100 cv. Armamento: 4 tubos externos de "
     "457 mm do sistema Drzewiecki.",
     "Sottomarino russo a scafo singolo dell'inizio del XX secolo, capoclasse della classe «Kasatka». Lunghezza 33,5 "
     "m, larghezza 3,4 m, pescaggio 2,8 m. Superficie: 8,5 nodi. Immersione: 5,5 nodi. Profondità: 50 m. "
     "Equipaggio: 24 persone. Propulsione: 2 motori a benzina da 60 CV, 1 motore elettrico da 100 CV. Armamento: 4 "
     "lanciasiluri esterni da 457 mm del sistema Drzewiecki.",
     "Sous-marin russe à coque simple du début du XXe siècle, tête de la classe «Kasatka». Longueur 33,5 m, largeur "
     "3,4 m, tirant d'eau 2,8 m. Surface : 8,5 nœuds. Plongée : 5,5 nœuds. Immersion : 50 m. Équipage : 24 hommes. "
     "Propulsion : 2 moteurs à essence de 60 ch, 1 moteur électrique de 100 ch. Armement : 4 appareils extérieurs "
     "de 457 mm du système Drzewiecki."},
    {"Russian submarine, the lead in a series of three submarines built in 1904-1906 in Germany under the «E» "
     "project. Length 39.9 m, width 3.14 m, draft 2.61 m. Surface speed: 10 knots. Submerged speed: 8.5 knots. "
     "Immersion depth: 30 meters. Crew: 22 people. Power plant: 2 x 200 hp kerosene engines, 2 x 200 hp electric "
     "motors. Armament: 1 torpedo tube of 457 mm caliber, 3 torpedoes and 2 external devices of 457 mm caliber of the "
     "Drzewiecki system.",
     "Русская подводная лодка, головная в серии из трёх лодок, построенных в 1904–1906 годах в Германии по проекту "
     "«E». Длина 39,9 м, ширина 3,14 м, осадка 2,61 м. Надводная скорость: 10 узлов. Подводная скорость: 8,5 узла. "
     "Глубина погружения: 30 м. Экипаж: 22 человека. Силовая установка: 2 керосиновых двигателя по 200 л.с., 2 "
     "электромотора по 200 л.с. Вооружение: 1 торпедный аппарат калибра 457 мм, 3 торпеды и 2 наружных аппарата "
     "системы Джевецкого калибра 457 мм.",
     "Submarino russo, o primeiro de uma série de três construídos em 1904-1906 na Alemanha no projeto «E». "
     "Comprimento 39,9 m, largura 3,14 m, calado 2,61 m. Superfície: 10 nós. Submerso: 8,5 nós. Profundidade: 30 m. "
     "Tripulação: 22 pessoas. Propulsão: 2 motores a querosene de 200 cv, 2 motores elétricos de 200 cv. Armamento: 1 "
     "tubo de torpedo de 457 mm, 3 torpedos e 2 aparelhos externos de 457 mm do sistema Drzewiecki.",
     "Sottomarino russo, capofila di una serie di tre costruiti nel 1904-1906 in Germania sul progetto «E». "
     "Lunghezza 39,9 m, larghezza 3,14 m, pescaggio 2,61 m. Superficie: 10 nodi. Immersione: 8,5 nodi. Profondità: "
     "30 m. Equipaggio: 22 persone. Propulsione: 2 motori a cherosene da 200 CV, 2 motori elettrici da 200 CV. "
     "Armamento: 1 tubo lanciasiluri da 457 mm, 3 siluri e 2 apparati esterni da 457 mm del sistema Drzewiecki.",
     "Sous-marin russe, tête d'une série de trois construits en 1904-1906 en Allemagne sur le projet «E». Longueur "
     "39,9 m, largeur 3,14 m, tirant d'eau 2,61 m. Surface : 10 nœuds. Plongée : 8,5 nœuds. Immersion : 30 m. "
     "Équipage : 22 hommes. Propulsion : 2 moteurs à pétrole de 200 ch, 2 moteurs électriques de 200 ch. Armement : "
     "1 tube de 457 mm, 3 torpilles et 2 appareils extérieurs de 457 mm du système Drzewiecki."},
    {"Russian submarine, the lead ship in a series of six boats of the Holland-602 project (American Holland (AH)), "
     "manufactured in the USA and purchased for the Black Sea Fleet of the Russian Empire. Length 45.7 m, width 4.7 "
     "m, draft 2.7 m Surface speed: 13 knots Submerged speed: 7.5 knots Diving depth: 45 meters Crew: 32 people "
     "Power plant: 2 six-cylinder diesel engines 480 liters each .s., 2 electric motors 240 hp each Armament: 2 "
     "torpedo tubes of 457 mm caliber, 8 torpedoes. ",
     "Русская подводная лодка, головная в серии из шести лодок проекта Holland-602 («Американский Голланд» (АГ)), "
     "построенных в США и купленных для Черноморского флота Российской империи. Длина 45,7 м, ширина 4,7 м, осадка "
     "2,7 м. Надводная скорость: 13 узлов. Подводная скорость: 7,5 узла. Глубина погружения: 45 м. Экипаж: 32 "
     "человека. Силовая установка: 2 шестицилиндровых дизеля по 480 л.с., 2 электромотора по 240 л.с. Вооружение: 2 "
     "торпедных аппарата калибра 457 мм, 8 торпед. ",
     "Submarino russo, o primeiro de uma série de seis barcos do projeto Holland-602 (American Holland (AH)), "
     "fabricados nos EUA e comprados para a Frota do Mar Negro do Império Russo. Comprimento 45,7 m, largura 4,7 m, "
     "calado 2,7 m. Superfície: 13 nós. Submerso: 7,5 nós. Profundidade: 45 m. Tripulação: 32 pessoas. Propulsão: 2 "
     "diesel de seis cilindros de 480 cv, 2 motores elétricos de 240 cv. Armamento: 2 tubos de torpedo de 457 mm, 8 "
     "torpedos. ",
     "Sottomarino russo, capofila di una serie di sei battelli del progetto Holland-602 (American Holland (AH)), "
     "costruiti negli USA e acquistati per la Flotta del Mar Nero dell'Impero russo. Lunghezza 45,7 m, larghezza 4,7 "
     "m, pescaggio 2,7 m. Superficie: 13 nodi. Immersione: 7,5 nodi. Profondità: 45 m. Equipaggio: 32 persone. "
     "Propulsione: 2 diesel a sei cilindri da 480 CV, 2 motori elettrici da 240 CV. Armamento: 2 tubi lanciasiluri "
     "da 457 mm, 8 siluri. ",
     "Sous-marin russe, tête d'une série de six bateaux du projet Holland-602 (American Holland (AH)), construits aux "
     "États-Unis et achetés pour la flotte de la mer Noire de l'Empire russe. Longueur 45,7 m, largeur 4,7 m, tirant "
     "d'eau 2,7 m. Surface : 13 nœuds. Plongée : 7,5 nœuds. Immersion : 45 m. Équipage : 32 hommes. Propulsion : 2 "
     "diesels à six cylindres de 480 ch, 2 moteurs électriques de 240 ch. Armement : 2 tubes de 457 mm, 8 "
     "torpilles. "},
}};

}  // namespace ballast
