#pragma once

#include "game/text5.h"

namespace ballast {

// The main menu's labels.
inline constexpr Text5 kNewGameLabel{"New Game", "Новая игра", "Novo Jogo", "Nuovo gioco", "Nouveau jeu"};
inline constexpr Text5 kNewTaskLabel{"New task", "Новое задание", "Nova tarefa", "Nuovo compito", "Nouvelle tâche"};
inline constexpr Text5 kFlipLabel{"Flip", "Перевернуть", "Inverter", "Capovolgi", "Retourner"};
inline constexpr Text5 kQuitLabel{"Quit", "Выход", "Sair", "Esci", "Quitter"};
inline constexpr Text5 kTutorialLabel{"Tutorial", "Обучение", "Tutorial", "Tutorial", "Tutoriel"};
inline constexpr Text5 kContinueLabel{"Continue", "Продолжить", "Continue o jogo", "Continua il gioco",
                                      "Continuez le jeu"};

// The two sea buttons, named in Russian only for Russian.
inline constexpr Text5 kBlackSeaLabel = ruEn("Black Sea", "Черное море");
inline constexpr Text5 kBarentsSeaLabel = ruEn("Barents Sea", "Баренцево море");

// The questions of the new-game and exit confirmations.
inline constexpr Text5 kNewGameQuestion{"Want to start a new game? Any progress made will be lost.",
                                        "Хотите начать новую игру? Достигнутый прогресс будет утерян.",
                                        "Quer começar um novo jogo? Qualquer progresso feito será perdido.",
                                        "Vuoi iniziare una nuova partita? Qualsiasi progresso fatto andrà perso.",
                                        "Voulez-vous commencer un nouveau jeu? Tout progrès réalisé sera perdu."};
inline constexpr Text5 kExitQuestion{"Do you really want to exit?", "Вы действительно хотите выйти?",
                                     "Você realmente quer sair?", "Vuoi davvero andartene?",
                                     "Voulez-vous vraiment partir?"};

// The version line's prefix; the version string follows without a blank.
inline constexpr const char* kVersionPrefix = "Version:";

// The language drop-down's options, in language order.
inline constexpr const char* kLanguageNames[5] = {"English", "Русский", "Português", "Italiano", "Français"};

}  // namespace ballast
