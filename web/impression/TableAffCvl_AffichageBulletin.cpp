/*
 * Sets up the field comparison and the indexes of the tables behind a report card. Each
 * constructor first passes a function to PartagerInfosChampsChangees, which puts an unsigned
 * comparison on the rank fields, and then creates its indexes from lists of field names. The order
 * of the names is the sort order, so moving one changes the order in which the card is walked.
 */
#include "web/impression/TableAffCvl_AffichageBulletin.h"

#include <string_view>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ChampsRTTI.h"

namespace calvane {

namespace {

// Ranks and orders of all bits set mean none and sort after every other.
void ComparerNonSignes(TInfosChamps& AChamps, std::initializer_list<std::string_view> ANoms) {
  // Compared as signed, 0xFFFFFFFF would be -1 and come before rank 0. Each name must be that of a
  // described field, since the result is dereferenced at once.
  for (std::string_view nom : ANoms)
    AChamps.GetInfoChamp(nom)->FComparateur = &TBaseComparer::ComparerCardinal;
}

// Each card makes these tables anew: each kind shares one set of changed descriptions.
void ChampsLignesNotation(TInfosChamps& AChamps) {
  ComparerNonSignes(AChamps, {"NumeroAffichageBulletin", "NumeroAffichageService", "Rang", "Ordre",
                              "RangRegroupement"});
}
void ChampsBlocs(TInfosChamps& AChamps) {
  ComparerNonSignes(AChamps, {"RangRegroupement", "RangDansRegroupement", "RangSurMatiere",
                              "RangMatiere", "NoService"});
}
void ChampsAppreciationsGenerales(TInfosChamps& AChamps) {
  ComparerNonSignes(AChamps, {"RangAppAffichage", "RangAppreciation"});
}
void ChampsOrientations(TInfosChamps& AChamps) { ComparerNonSignes(AChamps, {"Ordre"}); }
void ChampsStages(TInfosChamps& AChamps) {
  ComparerNonSignes(AChamps, {"NumeroStage", "OrdreHierarchique"});
}

}  // namespace

TXiAffServiceNotation::TXiAffServiceNotation() {
  PartagerInfosChampsChangees(&ChampsLignesNotation);
  FIndexLigne = CreerIndex(true, {"NumeroAffichageBulletin", "NumeroAffichageService", "Rang"});
  // Within a block the main line (0) comes first, then the sub-service lines, and a line without
  // order last.
  FIndexOrdre = CreerIndex(false, {"NumeroAffichageBulletin", "Ordre"});
  // The grouping line has service number 0, so it precedes the lines numbered from 1 in its
  // grouping.
  FIndexRegroupement = CreerIndex(false, {"RangRegroupement", "NumeroAffichageService"});
}

TXiAffichageBulletin::TXiAffichageBulletin() {
  PartagerInfosChampsChangees(&ChampsBlocs);
  FIndexBloc = CreerIndex(true, {"RangRegroupement", "RangDansRegroupement", "RangSurMatiere",
                                 "RangMatiere", "NoService"});
  FIndexRegroupement = CreerIndex(false, {"RangRegroupement", "RangDansRegroupement"});
}

TXiAffichageApprGenerale::TXiAffichageApprGenerale() {
  PartagerInfosChampsChangees(&ChampsAppreciationsGenerales);
  FIndexAffichage = CreerIndex(true, {"RangAppAffichage"});
  FIndexAppreciation = CreerIndex(true, {"RangAppreciation"});
}

TXiAffichageOrientation::TXiAffichageOrientation() {
  PartagerInfosChampsChangees(&ChampsOrientations);
  // GenreOrientation is not among the changed fields and keeps its own comparison.
  FIndexGenre = CreerIndex(true, {"GenreOrientation", "Ordre"});
}

TXiAffichageStage::TXiAffichageStage() {
  PartagerInfosChampsChangees(&ChampsStages);
  // OrdreHierarchique is a signed field compared here as unsigned, so -1 would sort after 0, 1 and
  // 2.
  FIndexStage = CreerIndex(false, {"NumeroStage", "EstProfesseur", "OrdreHierarchique"});
}

}  // namespace calvane
