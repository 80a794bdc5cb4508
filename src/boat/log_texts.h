/*
 * Gathers the reports shown on the message line, the event log's wording, the calendar's months
 * and the tally panel's labels as compile-time data. An Announcement ties a five-language text to
 * its colour and to an optional log line, so a report and its log entry are edited in one place.
 * The log has two languages where the message line has five, so its wording is stored separately
 * and may differ. The tables hold no logic beyond the language choice in LogLine, and their order
 * and numbering matter to the code that indexes them.
 */
#pragma once

#include <array>

#include "boat/message_colours.h"
#include "game/text5.h"

namespace ballast {

// A line of the event log: kept in Russian for a Russian player, in English for everyone else.
struct LogLine {
  // Plain pointers that own nothing. The entries here point to string literals, which last as long
  // as the program.
  const char* en;
  const char* ru;
  // The line for language lng (Menu.lng): Russian for 1, English for any other index.
  constexpr const char* in(int lng) const { return lng == 1 ? ru : en; }
};

// A report on the message line in its colour, with the log line it leaves (none: en is null).
struct Announcement {
  // The members are filled by position: text, colour, then log. An entry that stops after the
  // colour gets the null log line by default, so in() returns null for it in either language, and
  // that must be tested before use.
  Text5 text;
  Color32 colour;
  LogLine log{nullptr, nullptr};
};

// Sinkings, detections and the task.
inline constexpr Announcement kLinerSunk{
    {"Liner destroyed.", "Лайнер уничтожен.", "Liner destruído.", "Liner distrutto.", "Doublure détruite"},
    kSuccessGreen,
    {"Liner destroyed.", "Лайнер уничтожен."}};
// The log wording is shorter and more general than the message: the English log says cargo ship
// where the message says dry cargo ship.
inline constexpr Announcement kCargoSunk{{"The dry cargo ship was sunk.", "Сухогруз потоплен.",
                                          "O navio de carga seca foi afundado.",
                                          "La nave da carico secco è stata affondata.", "Le cargo sec a été coulé."},
                                         kSuccessGreen,
                                         {"Cargo ship destroyed.", "Сухогруз потоплен."}};
// Warships have a report for each class, so cruiser, destroyer and minesweeper can be told apart
// both on screen and in the log.
inline constexpr Announcement kCruiserSunk{{"The cruiser is destroyed.", "Крейсер уничтожен.",
                                            "O cruzador está destruído.", "L'incrociatore è distrutto.",
                                            "Le croiseur est détruit."},
                                           kSuccessGreen,
                                           {"Cruiser destroyed.", "Крейсер уничтожен."}};
inline constexpr Announcement kDestroyerSunk{{"The destroyer is destroyed.", "Эсминец уничтожен.",
                                              "O destruidor foi destruído.", "Il distruttore è stato distrutto.",
                                              "Le destroyer a été détruit."},
                                             kSuccessGreen,
                                             {"Destroyer destroyed.", "Эсминец уничтожен."}};
// The Russian text names a patrol ship, while the other four languages say minesweeper.
inline constexpr Announcement kMinesweeperSunk{{"The minesweeper has been destroyed.", "Сторожевик уничтожен.",
                                                "O caça-minas foi destruído.", "Il dragamine è stato distrutto.",
                                                "Le dragueur de mines a été détruit."},
                                               kSuccessGreen,
                                               {"Minesweeper destroyed.", "Сторожевик уничтожен."}};
// Detections are red where sinkings are green, so the colour alone separates a threat from a
// success.
inline constexpr Announcement kAirDetected{
    {"Airplane detected.", "Обнаружен самолет.", "Avião detectado.", "Rilevato aeroplano.", "Avion détecté."},
    kDangerRed,
    {"Airplane detected.", "Обнаружен самолет."}};
// The two texts differ on purpose of use: the message reports smoke on the horizon, while the log
// records that a convoy was spotted.
inline constexpr Announcement kConvoyDetected{{"Smoke on the horizon.", "Дымы на горизонте.", "Fumaça no horizonte.",
                                               "Fumo all'orizzonte.", "De la fumée à l'horizon."},
                                              kDangerRed,
                                              {"Convoy spotted.", "Замечен конвой."}};
inline constexpr Announcement kTaskDone{{"The task is completed.", "Задание выполнено.", "A tarefa está concluída.",
                                         "L'attività è completata.", "La tâche est terminée."},
                                        kSuccessGreen,
                                        {"Task completed.", "Задание выполнили."}};

// Reports that leave no log line.
inline constexpr Announcement kAground{{"Captain, we're running aground.", "Капитан, мы сели на мель.",
                                        "Capitão, estamos encalhados.", "Capitano, ci stiamo arenando.",
                                        "Capitaine, nous nous échouons."},
                                       kDangerRed};
// No log line is given, so en stays null. Launches, hits and misses show on the message line, and
// the log takes the sinking itself.
inline constexpr Announcement kTorpedoAway{{"Torpedo in the water.", "Торпеда пошла.", "Torpedo na água.",
                                            "Siluro nell'acqua.", "Torpille dans l'eau."},
                                           kOrderWhite};
inline constexpr Announcement kTorpedoHit{{"The torpedo hit the target.", "Торпеда попала в цель.",
                                           "O torpedo atingiu o alvo.", "Il siluro ha colpito il bersaglio.",
                                           "La torpille a touché la cible."},
                                          kSuccessGreen};
// A miss shares the red of the danger reports, against the green of kTorpedoHit.
inline constexpr Announcement kTorpedoMissed{{"The torpedo passed by.", "Торпеда прошла мимо.", "O torpedo passou.",
                                              "Il siluro è passato.", "La torpille est passée."},
                                             kDangerRed};
inline constexpr Announcement kNeedTonnage{{"Destroy more ships to be assigned to submarine.",
                                            "Уничтожьте больше кораблей для назначения на лодку.",
                                            "Destrua mais navios a serem atribuídos a submarino.",
                                            "Distruggi più navi a cui assegnare sottomarino.",
                                            "Détruisez plus de navires auxquels assigner sous-marin."},
                                           kDangerRed};

// Machine-gun hits on an aircraft, by textAir 1..4; the third is the kill and the only one logged.
inline constexpr std::array<Text5, 4> kAircraftHits{{
    {"Great! You hit it.", "Отлично! Ты в него попал.", "Excelente! Você entrou nisso.", "Eccellente! Ci sei entrato.",
     "Excellent! Vous y êtes entré."},
    {"You almost finished it off.", "Ты его почти добил.", "Você quase terminou.", "Hai quasi finito.",
     "Vous l'avez presque terminé."},
    {"Plane was shot down!", "Самолет сбит!", "O avião foi abatido!", "L'aereo è stato abbattuto!",
     "L'avion a été abattu!"},
    {"Hit!", "Продолжай стрелять!", "Houve um sucesso!", "C'è un successo!", "Il y a un succès!"},
}};
// Counted from 1 like textAir, so the matching array entry is kAircraftHits[2], the text "Plane
// was shot down!". Inserting a hit text before it means raising this number as well.
inline constexpr int kAircraftDowned = 3;
// Kept beside the hit texts because those are bare Text5 values, with no colour or log line of
// their own.
inline constexpr LogLine kAircraftDownedLog{"Plane was destroyed.", "Сбит самолет."};

// One month of the game's 364-day year: its last day and its abbreviation, spaced on both sides.
struct Month {
  // Counted from the start of the year, not of the month. A month's length is its lastDay minus
  // the one before: March has 90 - 59 = 31 days.
  int lastDay;
  LogLine name;
};
// The entries must stay in rising order. A day belongs to the first month whose lastDay is not
// below it: day 100 is past 90 but within 120, so it is the 10th of April. July ends at 211 and so
// has 30 days, which is how the year comes to 364. Lengthening a month means raising its own bound
// and those of all later months.
inline constexpr std::array<Month, 12> kMonths{{
    {31, {" Jan. ", " янв. "}},
    {59, {" Feb. ", " фев. "}},
    {90, {" Mar. ", " мар. "}},
    {120, {" Apr. ", " апр. "}},
    {151, {" May. ", " мая. "}},
    {181, {" Jun. ", " июня. "}},
    {211, {" Jul. ", " июля. "}},
    {242, {" Aug. ", " авг. "}},
    {272, {" Sep. ", " сен. "}},
    {303, {" Oct. ", " окт. "}},
    {333, {" Nov. ", " ноя. "}},
    {364, {" Dec. ", " дек. "}},
}};

// The tally panel's labels.
inline constexpr Text5 kTallyPatrol{"On the hike", "В походе", "Na caminhada", "Durante l'escursione", "En randonnée"};
// Heads the career totals, as kTallyPatrol heads the figures of the current patrol.
// ButtonManager::buttonDestroy fills both columns.
inline constexpr Text5 kTallyCareer{"All", "Общий", "Geral", "Generale", "Général"};
// This and the labels below name the rows; each row has one patrol figure and one career figure.
inline constexpr Text5 kTallyTonnage{"Tonnage", "Тоннаж", "Tonelagem", "Tonnellaggio", "Tonnage"};
inline constexpr Text5 kTallyWarships{"Warships", "Военные корабли", "Navios de guerra", "Navi da guerra",
                                      "Navires de guerre"};
inline constexpr Text5 kTallyMerchants{"Merchant ships", "Торговые суда", "Navios mercantes", "Navi mercantili",
                                       "Navires marchands"};
inline constexpr Text5 kTallyLiners{"Liners", "Лайнеры", "Liners", "Liners", "Doublures"};
// Aircraft have a row of their own, with counters separate from those of the ships.
inline constexpr Text5 kTallyAircraft{"Aircraft", "Самолеты", "Aeronave", "Aircraft", "Avion"};

}  // namespace ballast
