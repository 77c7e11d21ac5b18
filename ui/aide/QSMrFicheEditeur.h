#pragma once

#include "ui/aide/QSSkinCadreEditeur.h"
#include "ui/dialogues/QSMessages.h"

namespace calvane {

// The help assistant whose body is a sheet's rich text.
class TQSMrFicheEditeur : public TQSMrFiche {
 public:
  TQSMrFicheEditeur(QWidget* AOwner, TQSModeEditeur AMode, TQSbsSkinData* ASkinData);
  TQSSkinCadreEditeur* CadreEditeur() const;
};

}  // namespace calvane
