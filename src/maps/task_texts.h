/*
 * Holds the fixed wording of the captain's letters and reminders, with one string per language in
 * the order English, Russian, Portuguese, Italian, French. The letters are stored as fragments
 * around an inserted name, so the quotation marks, full stops, line breaks and spaces at the seams
 * are part of the fragments. The reminders are complete sentences and take no insert. The name
 * tables are positional: class number 1 is the first boat entry, at index 0, and each sea has its
 * own array of seven areas. ruEn takes the Latin name first and the Russian one second.
 */
#pragma once

#include "game/text5.h"

namespace ballast {

// The task letter: opening + boat name + middle + area name + closing.
inline constexpr Text5 kTaskOpening{"To the submarine captain \"", "Капитану подводной лодки \"",
                                    "Para o capitão do submarino \"", "Al capitano del sottomarino \"",
                                    "Au capitaine du sous-marin \""};
// Begins by closing the quotation mark that the opening leaves open around the boat name, and ends
// with a space so that the area name can follow directly. It carries no preposition, because the
// linking word depends on the area and the language, as with the Russian "в" and "к".
inline constexpr Text5 kTaskMiddle{"\".\n Go on patrol ", "\".\n Отправляйтесь в патруль ", "\".\n Vá para a patrulha ",
                                   "\".\n Vai di pattuglia ", "\".\n Allez en patrouille "};
// Finishes the sentence that the middle part began, hence the leading space and lower-case start:
// "Go on patrol " + "to the Bosphorus" + " and sink enemy ships."
inline constexpr Text5 kTaskClosing{
    " and sink enemy ships. Further actions will be announced separately.",
    " и топите корабли противника. О дальнейших действиях будет сообщено отдельно.",
    " e afunde os navios inimigos. Outras ações serão anunciadas separadamente.",
    " e affonda le navi nemiche. Ulteriori azioni saranno annunciate separatamente.",
    " et coulez les navires ennemis. D'autres actions seront annoncées séparément."};

// Reminders typed when the task button is pressed at sea.
inline constexpr Text5 kContinueTask{"Continue with the task.", "Продолжайте выполнять задание.",
                                     "Continue com a tarefa.", "Continua con l'attività.", "Continuez la tâche."};
// Stands alone like the reminder above, so it needs no boat or area name.
inline constexpr Text5 kEndTask{
    "Return to the nearest port to receive a new assignment or sink enemy ships.",
    "Возвращайтесь в ближайший порт для получения нового задания или топите корабли противника.",
    "Retorne ao porto mais próximo para receber uma nova atribuição ou afundar os navios inimigos.",
    "Torna al porto più vicino per ricevere un nuovo incarico o affonda le navi nemiche.",
    "Retournez au port le plus proche pour recevoir une nouvelle mission ou couler des navires ennemis."};

// The letter of appointment: opening + boat name + closing.
inline constexpr Text5 kAppointOpening{"Congratulations! You are appointed captain of the submarine \"",
                                       "Поздравляем! Вы назначены капитаном подводной лодки \"",
                                       "Parabéns! Você é nomeado capitão do submarino \"",
                                       "Congratulazioni! Sei nominato capitano del sottomarino \"",
                                       "Toutes nos félicitations! Vous êtes nommé capitaine du sous-marin \""};
// Closes the quotation mark after the boat name. Only the Russian text adds a sentence after the
// line break; the other four end there.
inline constexpr Text5 kAppointClosing{"\".\n ", "\".\n Надеемся на хорошую службу.", "\".\n ", "\".\n ", "\".\n "};

// Boat names in letters, by class number 1..5: Russian for Russian, the Latin name for every other language.
inline constexpr Text5 kBoatNames[] = {
    ruEn("Sudak", "Судак"), ruEn("Minoga", "Минога"), ruEn("Kasatka", "Касатка"),
    ruEn("Karp", "Карп"),   ruEn("AH", "АГ"),
};

// Names of the task areas as the letter inserts them, seven per sea in the order of the draw
// (spaces at either end belong to the names).
inline constexpr Text5 kBlackSeaAreas[] = {
    {"Burgas Bay", "в Бургасский залив", "baia de Burgas", "baia di Burgas", "baie de Burgas"},
    {"a Sinop Bay", "в Синопский залив", "para Sinop Bay", "a Sinop Bay", "à Sinop Bay"},
    {"to the city of Constanta", "к городу Констанца", "para a cidade de Constanta", "alla città di Costanza",
     "à la ville de Constanta"},
    {"to the Bosphorus", "к проливу Босфор", "para o Bósforo", "al Bosforo", "au Bosphore"},
    {"to the Snake Island", "к острову Змеиный", "para a Ilha das Cobras", "all'isola dei Serpenti",
     "à l'île aux Serpents"},
    {"to the Karkinitsky gulf ", "к Каркинитскому заливу ", "vá para o golfo Karkinitsky ",
     "vai al golfo di Karkinitsky ", "aller dans le golfe de Karkinitsky "},
    {" to Cape Cham ", "к мысу Чам ", "para o cabo Cham ", "a Cape Cham ", "à Cape Cham "},
};
// The position in this table decides which area the letter names, so an inserted or moved row
// shifts the names after it. Index 4, for example, reads "Go on patrol to the Medvezhij Island and
// sink enemy ships."
inline constexpr Text5 kBarentsSeaAreas[] = {
    {"to the land of Franz Josef ", "к земле Франца-Иосифа ", "para a terra de Franz Josef ",
     "nella terra di Franz Josef ", "au pays de Franz Josef "},
    {"to Spitsbergen ", "к Шпицбергену ", "para Spitsbergen ", "a Spitsbergen ", "au Spitzberg "},
    {"to the Northern Land ", "к Северной Земле ", "para a Terra do Norte", "alla Terra del Nord ",
     "vers les Terres du Nord "},
    {"to Jan Mayen Island ", "к острову Ян-Майен ", "para a Ilha Jan Mayen ", "all'isola di Jan Mayen ",
     "à Jan Mayen Island "},
    {"to the Medvezhij Island", "к острову Медвежий ", "para a Ilha das Medvezhij", "all'isola dei Medvezhij",
     "à l'île aux Medvezhij"},
    {"to the North Sea  ", "в Северное Море ", "para o Mar do Norte  ", "nel Mare del Nord  ",
     "à la Mer du Nord  "},
    {"to the Kara Sea ", "в Карское Море ", "para o mar de Kara ", "al mare di Kara ", "à la mer de Kara "},
};

}  // namespace ballast
