#pragma once

#include <array>

#include "game/text5.h"

namespace ballast {

// The tutorial's eleven pages; page 9 is the text of the steering illustration.
inline constexpr std::array<Text5, 11> kTutorialPages{{
    {"At the start of the game, you are taken to a dock where you can select a submarine (if available). In the dock "
     "you can see the composition of the crew, install weapons (machine gun and deck gun) on the submarine. By "
     "clicking on the green antenna button, you will receive the task. After receiving the assignment, by clicking "
     "on the green button crossed trunks, you will be taken to the raid near the port.",
     "В начале игры вы попадаете в док, где можно выбрать подводную лодку (если она доступна). В доке можно "
     "посмотреть состав экипажа, установить на лодку вооружение (пулемёт и палубное орудие). Нажав на зелёную "
     "кнопку с антенной, вы получите задание. Получив задание, нажмите на зелёную кнопку со скрещёнными стволами, и "
     "вы выйдете на рейд у порта.",
     "No início do jogo, você é levado a uma doca onde pode escolher um submarino (se disponível). Na doca você pode "
     "ver a tripulação e instalar armas (metralhadora e canhão de convés) no submarino. Clicando no botão verde da "
     "antena, você receberá a tarefa. Depois de recebê-la, clicando no botão verde dos canos cruzados, você será "
     "levado à enseada perto do porto.",
     "All'inizio del gioco vieni portato in un bacino dove puoi scegliere un sottomarino (se disponibile). Nel "
     "bacino puoi vedere l'equipaggio e installare le armi (mitragliatrice e cannone di coperta) sul sottomarino. "
     "Premendo il pulsante verde con l'antenna riceverai il compito. Ricevuto il compito, premendo il pulsante verde "
     "con le canne incrociate sarai portato nella rada vicino al porto.",
     "Au début du jeu, vous êtes conduit dans un bassin où vous pouvez choisir un sous-marin (si disponible). Au "
     "bassin vous voyez l'équipage et installez les armes (mitrailleuse et canon de pont) sur le sous-marin. En "
     "appuyant sur le bouton vert à l'antenne, vous recevez la mission. Ensuite, le bouton vert aux canons croisés "
     "vous mène à la rade près du port."},
    {"Global map button. Located at the bottom of the screen. Transition to the global map of the Black Sea. The "
     "Global Map is the main map for finding convoys and enemy ships while moving along it. The map indicates the "
     "area of your task (red square) where you need to move. On the map, you can draw the path of the submarine, "
     "erase the path, center the view on the submarine. When the enemy appears, you will automatically be taken to "
     "combat mode. The map button is active only if there is no enemy nearby. ",
     "Кнопка глобальной карты. Переход на глобальную карту моря. Глобальная карта — главная карта для поиска "
     "конвоев и кораблей противника во время движения по ней. На карте отмечен район вашего задания (красный "
     "квадрат), куда нужно идти. На карте можно нарисовать путь лодки, стереть его, поставить лодку в центр вида. "
     "При появлении противника вы автоматически перейдёте в боевой режим. Кнопка карты доступна, только если рядом "
     "нет противника. ",
     "Botão do mapa global. Passagem ao mapa global do mar. O mapa global é o mapa principal para encontrar comboios "
     "e navios inimigos enquanto se navega nele. O mapa indica a área da sua tarefa (quadrado vermelho). Nele você "
     "pode traçar o caminho do submarino, apagá-lo e centrar a vista no submarino. Quando o inimigo aparece, você "
     "passa automaticamente ao combate. O botão só está ativo sem inimigos por perto. ",
     "Pulsante della mappa globale. Passaggio alla mappa globale del mare. La mappa globale è la mappa principale "
     "per trovare convogli e navi nemiche navigandoci sopra. Indica l'area del compito (quadrato rosso). Puoi "
     "tracciare la rotta del sottomarino, cancellarla e centrare la vista sul sottomarino. Quando appare il nemico "
     "passi automaticamente al combattimento. Il pulsante è attivo solo senza nemici vicini. ",
     "Bouton de la carte globale. Passage à la carte globale de la mer. La carte globale sert à trouver les convois "
     "et les navires ennemis en s'y déplaçant. Elle indique la zone de votre mission (carré rouge). Vous pouvez y "
     "tracer la route du sous-marin, l'effacer, centrer la vue sur le sous-marin. Quand l'ennemi apparaît, vous "
     "passez automatiquement au combat. Le bouton n'est actif que sans ennemi proche. "},
    {"Tactical map button. Located at the bottom of the screen. Moves to the top view over the submarine. On the "
     "map, you can draw a path, reset the path, center the view on the boat, and speed up time. The map shows the "
     "direction of the periscope and torpedo lines.",
     "Кнопка тактической карты. Переключает на вид сверху над лодкой. На карте можно нарисовать путь, сбросить его, "
     "поставить лодку в центр вида и ускорить время. На карте показаны направление перископа и линии торпед.",
     "Botão do mapa tático. Passa à vista de cima do submarino. No mapa você pode traçar um caminho, apagá-lo, "
     "centrar a vista no barco e acelerar o tempo. O mapa mostra a direção do periscópio e as linhas dos torpedos.",
     "Pulsante della mappa tattica. Passa alla vista dall'alto sul sottomarino. Sulla mappa puoi tracciare una "
     "rotta, azzerarla, centrare la vista sul battello e accelerare il tempo. Mostra la direzione del periscopio e "
     "le linee dei siluri.",
     "Bouton de la carte tactique. Passe à la vue de dessus du sous-marin. Sur la carte vous pouvez tracer une "
     "route, l'effacer, centrer la vue sur le bateau et accélérer le temps. Elle montre la direction du périscope "
     "et les lignes des torpilles."},
    {"Dock button. The button is available if you are near one of the three ports: Odessa, Sevastopol or "
     "Novorossiysk. The button is in the upper left corner. You can sail to the port using a global or tactical "
     "map. Ports are indicated by light circles on the global map.",
     "Кнопка дока. Кнопка доступна, если вы находитесь рядом с одним из портов своего моря. До порта можно дойти по "
     "глобальной или тактической карте. Порты отмечены на глобальной карте светлыми кругами.",
     "Botão da doca. Disponível quando você está perto de um dos portos do seu mar. Pode navegar até o porto pelo "
     "mapa global ou tático. Os portos aparecem no mapa global como círculos claros.",
     "Pulsante del bacino. È disponibile quando sei vicino a uno dei porti del tuo mare. Puoi raggiungere il porto "
     "con la mappa globale o tattica. I porti sono segnati sulla mappa globale da cerchi chiari.",
     "Bouton du bassin. Il est disponible près d'un des ports de votre mer. Vous pouvez rejoindre le port par la "
     "carte globale ou tactique. Les ports sont marqués de cercles clairs sur la carte globale."},
    {"Button for placing waypoints on tactical and global maps. One press of the button (green color of the "
     "button) draws the points of movement of the submarine by pressing the screen, the second press of the button "
     "(neutral color of the button) no drawing.",
     "Кнопка расстановки точек пути на тактической и глобальной картах. Первое нажатие (кнопка зелёная) — точки "
     "движения лодки ставятся касанием экрана, второе нажатие (обычный цвет кнопки) — рисования нет.",
     "Botão para marcar pontos de rota nos mapas tático e global. O primeiro toque (botão verde) marca os pontos "
     "tocando na tela; o segundo toque (cor neutra) deixa de marcar.",
     "Pulsante per i punti di rotta sulle mappe tattica e globale. La prima pressione (pulsante verde) segna i punti "
     "toccando lo schermo; la seconda (colore neutro) smette di segnare.",
     "Bouton des points de route sur les cartes tactique et globale. Un premier appui (bouton vert) pose les points "
     "en touchant l'écran, un second appui (couleur neutre) arrête le tracé."},
    {"Submarine direction panel. By clicking on the ring anywhere, you move the red circle and indicate the "
     "direction of movement of the submarine. Above, there is always a north direction.",
     "Панель направления лодки. Нажимая на кольцо в любом месте, вы передвигаете красный кружок и задаёте "
     "направление движения лодки. Вверху всегда север.",
     "Painel de direção do submarino. Tocando no anel em qualquer ponto você move o círculo vermelho e indica a "
     "direção do submarino. Em cima fica sempre o norte.",
     "Pannello della direzione del sottomarino. Toccando l'anello in qualsiasi punto sposti il cerchio rosso e "
     "indichi la direzione del sottomarino. In alto c'è sempre il nord.",
     "Panneau de direction du sous-marin. En touchant l'anneau n'importe où, vous déplacez le cercle rouge et "
     "indiquez la direction du sous-marin. En haut se trouve toujours le nord."},
    {"The more enemy ships you sink, the faster you get the next submarine.",
     "Чем больше кораблей противника вы потопите, тем быстрее получите следующую лодку.",
     "Quanto mais navios inimigos você afundar, mais rápido receberá o próximo submarino.",
     "Più navi nemiche affondi, prima ricevi il sottomarino successivo.",
     "Plus vous coulez de navires ennemis, plus vite vous obtenez le sous-marin suivant."},
    {"The number of torpedoes on the submarine is replenished every time you turn on the global map and move along "
     "it in search of enemy convoys and ships.",
     "Запас торпед на лодке пополняется каждый раз, когда вы открываете глобальную карту и идёте по ней в поисках "
     "конвоев и кораблей противника.",
     "Os torpedos do submarino são repostos sempre que você abre o mapa global e navega nele à procura de comboios e "
     "navios inimigos.",
     "I siluri del sottomarino si riforniscono ogni volta che apri la mappa globale e navighi in cerca di convogli e "
     "navi nemiche.",
     "Les torpilles du sous-marin sont réapprovisionnées chaque fois que vous ouvrez la carte globale et y naviguez "
     "à la recherche de convois et de navires ennemis."},
    {"Control of the course of the submarine. The panel is not available on the global and tactical maps. The panel "
     "can be removed by pulling the black arrow at the bottom right of the screen to the left. You can remove the "
     "panel by swiping to the right arrow. To move the submarine, click on the speed telegraph to the desired "
     "location. To submerge or surface, press the depth gauge on the desired depth number. Pressing the letter P "
     "will plunge the submarine to periscope depth. On top of the panel is the battery charge, on the bottom is the "
     "speed of the submarine.",
     "Управление ходом лодки. Панель недоступна на глобальной и тактической картах. Панель выдвигается, если "
     "потянуть чёрную стрелку внизу справа влево, и убирается движением вправо. Чтобы дать ход, нажмите на нужное "
     "положение машинного телеграфа. Чтобы погрузиться или всплыть, нажмите на глубиномере нужную глубину. Буква P "
     "погружает лодку на перископную глубину. Вверху панели заряд батареи, внизу скорость лодки.",
     "Controle do curso do submarino. O painel não está disponível nos mapas global e tático. Ele aparece puxando a "
     "seta preta no canto inferior direito para a esquerda e some deslizando para a direita. Para mover o "
     "submarino, toque no telégrafo na posição desejada. Para submergir ou emergir, toque na profundidade desejada "
     "no profundímetro. A letra P leva à profundidade de periscópio. Em cima fica a carga da bateria, embaixo a "
     "velocidade.",
     "Controllo della rotta del sottomarino. Il pannello non è disponibile sulle mappe globale e tattica. Si apre "
     "tirando verso sinistra la freccia nera in basso a destra e si chiude scorrendo a destra. Per muovere il "
     "sottomarino tocca il telegrafo nella posizione voluta. Per immergerti o emergere tocca la profondità voluta "
     "sul profondimetro. La lettera P porta alla quota periscopica. In alto la carica della batteria, in basso la "
     "velocità.",
     "Commande de la route du sous-marin. Le panneau n'est pas disponible sur les cartes globale et tactique. Il "
     "s'ouvre en tirant la flèche noire en bas à droite vers la gauche et se range en glissant vers la droite. Pour "
     "avancer, touchez le télégraphe à la position voulue. Pour plonger ou faire surface, touchez la profondeur "
     "voulue sur le profondimètre. La lettre P mène à l'immersion périscopique. En haut la charge de la batterie, en "
     "bas la vitesse."},
    {"Watch out for battery discharge while underwater. When fully discharged, the submarine will stop and you will "
     "have to surface to charge the batteries. They are charged during the course of the submarine on the surface. "
     "When shooting from a cannon, you can select the type of projectile Armor-piercing or high-explosive. A skill "
     "affects not only weapons, but also the effectiveness of the team.",
     "Следите за разрядкой батареи под водой. При полной разрядке лодка остановится, и придётся всплыть для "
     "зарядки. Батареи заряжаются на ходу в надводном положении. При стрельбе из пушки можно выбрать тип снаряда: "
     "бронебойный или фугасный. Навык влияет не только на вооружение, но и на эффективность команды.",
     "Cuidado com a descarga da bateria debaixo d'água. Descarregada, o submarino para e você terá de emergir para "
     "carregá-la. Ela carrega enquanto o submarino navega na superfície. Ao disparar o canhão, escolha o projétil: "
     "perfurante ou explosivo. A habilidade afeta não só as armas, mas também a eficiência da equipe.",
     "Attento alla scarica della batteria sott'acqua. Scarica del tutto, il sottomarino si ferma e dovrai emergere "
     "per ricaricarla. Si ricarica navigando in superficie. Sparando col cannone puoi scegliere il proietto: "
     "perforante o esplosivo. L'abilità influisce non solo sulle armi ma anche sull'efficienza dell'equipaggio.",
     "Surveillez la décharge de la batterie en plongée. Déchargée, le sous-marin s'arrête et vous devrez faire "
     "surface pour la recharger. Elle se recharge en naviguant en surface. Au canon, choisissez l'obus : perforant "
     "ou explosif. La compétence agit sur les armes et aussi sur l'efficacité de l'équipage."},
    {"If you do not want to engage in battle with the ships of the convoy, and the global map is disabled, because "
     "the enemy is close, then on the tactical map move away from the ships and then the global map and the "
     "continuation of the campaign will again become available to you. Enemy convoys and ships appear only when you "
     "are on the global map.",
     "Если вы не хотите вступать в бой с кораблями конвоя, а глобальная карта недоступна из-за близости противника, "
     "отойдите от кораблей по тактической карте, и глобальная карта и продолжение похода снова станут доступны. "
     "Конвои и корабли противника появляются, только когда вы на глобальной карте.",
     "Se não quiser combater os navios do comboio e o mapa global estiver desativado porque o inimigo está perto, "
     "afaste-se dos navios pelo mapa tático e o mapa global e a campanha voltarão a ficar disponíveis. Comboios e "
     "navios inimigos só aparecem quando você está no mapa global.",
     "Se non vuoi combattere con le navi del convoglio e la mappa globale è disattivata perché il nemico è vicino, "
     "allontanati dalle navi con la mappa tattica: la mappa globale e la campagna torneranno disponibili. Convogli e "
     "navi nemiche compaiono solo quando sei sulla mappa globale.",
     "Si vous ne voulez pas combattre les navires du convoi et que la carte globale est désactivée parce que "
     "l'ennemi est proche, éloignez-vous des navires sur la carte tactique : la carte globale et la campagne "
     "redeviendront disponibles. Les convois et navires ennemis n'apparaissent que sur la carte globale."},
}};

}  // namespace ballast
