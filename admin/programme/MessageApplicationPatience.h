#pragma once

#include <functional>
#include <string>

namespace calvane {

class TFichePatience;

// The program's message of a title and a text, as the wait screen: the program's title as its
// caption, the title as its message, the text in its trace; it returns once the user has
// closed it. AAvantAttente, when given, sees the screen just before the wait.
void AfficherMessageApplication(const std::string& ATitre, const std::string& ATexte,
                                const std::function<void(TFichePatience&)>& AAvantAttente = {});

}  // namespace calvane
