// Compiled with -fexec-charset=CP1252: the source is UTF-8, the program holds Windows-1252 bytes.
// Each rules paragraph is one line that the panel wraps; the information text is centred line by
// line, its blank lines holding spaces so that the layout keeps its height.
#include "panel_texts.h"

namespace velmora::window {

// Twelve lines, as the tests count them: a blank line of spaces, nine paragraphs, a second blank
// line, then the paragraph about the tree, which has no CR LF after it. Every paragraph starts
// with exactly five spaces, and the whole text must stay between 1800 and 2400 bytes. A character
// that is not printable ASCII or one of the accented French letters the test lists fails the test,
// so typographic quotes or ligatures cannot be used here.
const char kRulesText[] =
    "                    \r\n"
    "     Le but du jeu est d'atteindre le plus grand nombre de points possible. Les points "
    "s'obtiennent en déplaçant les cellules avec la souris (drag & drop) de manière à former des "
    "bandes ou des carrés d'une même couleur : cliquez sur une cellule, gardez le bouton enfoncé "
    "et relâchez-le au-dessus d'une cellule libre. Seules les cellules colorées peuvent être "
    "déplacées, et une cellule peut passer par-dessus les autres cellules.\r\n"
    "     Une bande se compose de 5 cellules alignées à l'horizontale, à la verticale ou en "
    "diagonale. Un carré se compose de 3 x 3 cellules. Toutes les cellules d'une bande ou d'un "
    "carré sont de la même couleur.\r\n"
    "     Au début de la partie, et après chaque déplacement qui ne forme ni bande ni carré, trois "
    "cellules libres sont remplies.\r\n"
    "     Une bande ou un carré complet se dissout aussitôt : une bande rapporte 4 points, un carré "
    "en rapporte 17. Les cellules ainsi libérées peuvent être occupées de nouveau.\r\n"
    "     La partie est terminée lorsque toutes les cellules sont occupées. Un score qui dépasse "
    "la dixième place de la liste des meilleurs scores peut y être inscrit avec votre nom.\r\n"
    "     Après la formation d'un carré, dissous et crédité de 17 points, toutes les cellules "
    "d'une couleur choisie au hasard disparaissent dans les flammes, en récompense.\r\n"
    "     En outre, de temps en temps et au hasard, toutes les cellules d'une même couleur peuvent "
    "disparaître.\r\n"
    "     Des cellules noir-gris peuvent apparaître. Elles ne peuvent être ni enlevées ni "
    "déplacées et gardent leur place jusqu'à la fin de la partie.\r\n"
    "     Les cellules multicolores sont des jokers : elles remplacent n'importe quelle couleur "
    "souhaitée et complètent aussi bien une bande qu'un carré.\r\n"
    "                    \r\n"
    "     Le petit arbre à droite n'a rien à voir avec le jeu. Il prend une nouvelle forme après "
    "chaque bande ou carré, et aucun joueur ne verra jamais deux fois le même arbre. Beaucoup de "
    "plaisir!";

// Twenty-five lines whose pattern the test checks one by one: which lines are blank, which hold
// text, and the exact wording of the title, the version line, the number line and "jeu damier
// stratégique". A blank line must hold at least one space, because the test counts an empty line
// between two CR LF as a failure. Adding or removing a line means changing the layout string in
// the test as well.
const char kInformationText[] =
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "VELMORA\r\n"
    "version 1.01\r\n"
    "8.99\r\n"
    "réalisé par l'équipe Velmora\r\n"
    "contact : equipe@velmora.example\r\n"
    "    \r\n"
    "jeu damier stratégique\r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "    \r\n"
    "Merci à tous ceux qui ont essayé le jeu,\r\n"
    "à ceux qui ont partagé leurs idées,\r\n"
    "et à vous qui jouez!";

}  // namespace velmora::window
