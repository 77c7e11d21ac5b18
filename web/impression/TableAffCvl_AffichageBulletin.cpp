#include "web/impression/TableAffCvl_AffichageBulletin.h"

#include <string_view>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ChampsRTTI.h"

namespace calvane {

namespace {

// Ranks and orders of all bits set mean none and sort after every other.
void ComparerNonSignes(TInfosChamps& AChamps, std::initializer_list<std::string_view> ANoms) {
  for (std::string_view nom : ANoms)
    AChamps.GetInfoChamp(nom)->FComparateur = &TBaseComparer::ComparerCardinal;
}

}  // namespace

TXiAffServiceNotation::TXiAffServiceNotation() {
  ComparerNonSignes(InfosChampsPropres(), {"NumeroAffichageBulletin", "NumeroAffichageService",
                                           "Rang", "Ordre", "RangRegroupement"});
  FIndexLigne = CreerIndex(true, {"NumeroAffichageBulletin", "NumeroAffichageService", "Rang"});
  FIndexOrdre = CreerIndex(false, {"NumeroAffichageBulletin", "Ordre"});
  FIndexRegroupement = CreerIndex(false, {"RangRegroupement", "NumeroAffichageService"});
}

TXiAffichageBulletin::TXiAffichageBulletin() {
  ComparerNonSignes(InfosChampsPropres(), {"RangRegroupement", "RangDansRegroupement",
                                           "RangSurMatiere", "RangMatiere", "NoService"});
  FIndexBloc = CreerIndex(true, {"RangRegroupement", "RangDansRegroupement", "RangSurMatiere",
                                 "RangMatiere", "NoService"});
  FIndexRegroupement = CreerIndex(false, {"RangRegroupement", "RangDansRegroupement"});
}

TXiAffichageApprGenerale::TXiAffichageApprGenerale() {
  ComparerNonSignes(InfosChampsPropres(), {"RangAppAffichage", "RangAppreciation"});
  FIndexAffichage = CreerIndex(true, {"RangAppAffichage"});
  FIndexAppreciation = CreerIndex(true, {"RangAppreciation"});
}

TXiAffichageOrientation::TXiAffichageOrientation() {
  ComparerNonSignes(InfosChampsPropres(), {"Ordre"});
  FIndexGenre = CreerIndex(true, {"GenreOrientation", "Ordre"});
}

TXiAffichageStage::TXiAffichageStage() {
  ComparerNonSignes(InfosChampsPropres(), {"NumeroStage", "OrdreHierarchique"});
  FIndexStage = CreerIndex(false, {"NumeroStage", "EstProfesseur", "OrdreHierarchique"});
}

}  // namespace calvane
