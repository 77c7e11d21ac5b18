#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "shared/administration/VerificationPort.h"

namespace calvane {

// The in-place text entry over a field: at most ALongueurMax characters; true when validated.
using TypeSaisieTexteEnPlace =
    std::function<bool(QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax)>;

// The program's in-place entry over the field, over the cell being edited of a list.
bool SaisieTexteEnPlace(QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax);

// Shows what is wrong with the port, if anything, and answers whether it may be kept: an
// invalid number is refused, a reserved one warned about (unless ASansAvertissement), an
// unknown service name reported and kept.
bool ControlerPort(const std::string& APort, TypeProtocolePort AProtocole, bool ASansAvertissement);

// A port typed over AChamp (its blanks removed) and accepted by ControlerPort; APort changes
// only then.
bool SaisirPort(std::string& APort, TypeProtocolePort AProtocole, QWidget& AChamp,
                const TypeSaisieTexteEnPlace& ASaisie, bool ASansAvertissement);

}  // namespace calvane
