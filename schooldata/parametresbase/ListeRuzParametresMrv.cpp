#include "schooldata/parametresbase/ListeRuzParametresMrv.h"

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/FSTout.h"
#include "schooldata/parametresbase/CustomRuzParametresSauvegardeArchivage.h"
#include "schooldata/parametresbase/RuzParametresBaseMrv.h"
#include "schooldata/parametresbase/RuzParametresMrv_AbsenceEleve.h"
#include "schooldata/parametresbase/RuzParametresMrv_Annee.h"
#include "schooldata/parametresbase/RuzParametresMrv_Brevet.h"
#include "schooldata/parametresbase/RuzParametresMrv_Calculateur.h"
#include "schooldata/parametresbase/RuzParametresMrv_Configuration.h"
#include "schooldata/parametresbase/RuzParametresMrv_GEP.h"
#include "schooldata/parametresbase/RuzParametresMrv_Grille.h"
#include "schooldata/parametresbase/RuzParametresMrv_Identite.h"
#include "schooldata/parametresbase/RuzParametresMrv_Impression.h"
#include "schooldata/parametresbase/RuzParametresMrv_Libelle.h"
#include "schooldata/parametresbase/RuzParametresMrv_Monoposte.h"
#include "schooldata/parametresbase/RuzParametresMrv_Notation.h"
#include "schooldata/parametresbase/RuzParametresMrv_Propriete.h"
#include "schooldata/parametresbase/RuzParametresMrv_Ressources.h"
#include "schooldata/parametresbase/RuzParametresMrv_Site.h"
#include "schooldata/parametresbase/RuzParametresMrv_TachesAuto.h"

namespace calvane {

namespace {

TParametresBase* BlocRuzParametresMrv(TBaseXi* ABase, std::string_view ABloc) {
  if (!ABase) return nullptr;
  for (const auto& bloc : ABase->Parametres())
    if (bloc->Classe().Nom == ABloc) return bloc.get();
  return nullptr;
}

template <class R>
std::unique_ptr<TRuzParametresBaseMorvex> CreerRecordRuzParametresMrv(TRuzBaseTrans& ARuzBase,
                                                                      TParametresBase* ABloc,
                                                                      std::string ANom) {
  return CreerPossede<R>(ARuzBase, ABloc, std::move(ANom));
}

// The records whose stored forms are their own; the others are their block's.
struct TFabriqueRuzParametresMrv {
  std::string_view Nom;
  std::unique_ptr<TRuzParametresBaseMorvex> (*Creer)(TRuzBaseTrans&, TParametresBase*, std::string);
};

constexpr TFabriqueRuzParametresMrv kFabriquesRuzParametresMrv[] = {
    {"PROP", &CreerRecordRuzParametresMrv<TRuzParametresPropriete>},
    {"GRL", &CreerRecordRuzParametresMrv<TRuzParametresGrille>},
    {"ANNEE", &CreerRecordRuzParametresMrv<TRuzParametresAnnee>},
    {"LIBL", &CreerRecordRuzParametresMrv<TRuzParametresLibelle>},
    {"PCF", &CreerRecordRuzParametresMrv<TRuzParametresConfiguration>},
    {"PTA", &CreerRecordRuzParametresMrv<TRuzParametresTachesAuto>},
    {"PID", &CreerRecordRuzParametresMrv<TRuzParametresIdentite>},
    {"IMP", &CreerRecordRuzParametresMrv<TRuzParametresImpression>},
    {"SIT", &CreerRecordRuzParametresMrv<TRuzParametresSite>},
    {"PGEP", &CreerRecordRuzParametresMrv<TRuzParametresGEP>},
    {"RESS", &CreerRecordRuzParametresMrv<TRuzParametresRessources>},
    {"CVL", &CreerRecordRuzParametresMrv<TRuzParametresNotation>},
    {"BRE", &CreerRecordRuzParametresMrv<TRuzParametresBrevet>},
    {"CALC", &CreerRecordRuzParametresMrv<TRuzParametresCalculateur>},
    {"ABS", &CreerRecordRuzParametresMrv<TRuzParametresAbsenceEleve>},
    {"MON", &CreerRecordRuzParametresMrv<TRuzParametresMonoposte>},
};

std::unique_ptr<TRuzParametresBaseMorvex> CreerRuzParametresScolaire(TRuzBaseTrans& ARuzBase,
                                                                     TParametresBase* ABloc,
                                                                     std::string_view ANom) {
  for (const TFabriqueRuzParametresMrv& fabrique : kFabriquesRuzParametresMrv)
    if (fabrique.Nom == ANom) return fabrique.Creer(ARuzBase, ABloc, std::string(ANom));
  return CreerPossede<TRuzParametresBaseMorvex>(ARuzBase, ABloc, std::string(ANom));
}

}  // namespace

bool RuzParametresMrvPresent(const TDescriptionRuzParametresMrv& ADescription,
                             const TypeVersion& AVersionBase) {
  return !ADescription.Depuis24 || TypeVersion{24} < AVersionBase;
}

std::vector<TRuzParametresBase*> CreerRuzParametresMrv(TRuzBaseTrans& ARuzBase,
                                                       TRuzDonneeParametresBase& ADonnee,
                                                       std::function<uint8_t()> AProduitLu) {
  std::vector<TRuzParametresBase*> records;
  for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv) {
    TParametresBase* bloc = BlocRuzParametresMrv(ARuzBase.GetBaseXi(), description.Bloc);
    std::unique_ptr<TRuzParametresBase> record;
    if (description.Scolaire) {
      auto scolaire = CreerRuzParametresScolaire(ARuzBase, bloc, description.Nom);
      scolaire->SetProduitLu(AProduitLu);
      record = std::move(scolaire);
    } else {
      record = CreerPossede<TCustomRuzParametresSauvegardeArchivage>(ARuzBase, bloc,
                                                                     std::string(description.Nom));
    }
    records.push_back(record.get());
    ADonnee.AjouterRuzParametresBase(std::move(record));
  }
  return records;
}

void LireRuzParametresMrv(IFormatter& AFormateur, const std::vector<TRuzParametresBase*>& ARecords,
                          const TypeVersion& AVersionBase, TObjetSerialisable* AArticlesSupprimes) {
  for (size_t i = 0; i < ARecords.size() && i < kRuzParametresMrv.size(); ++i) {
    if (i == kPositionArticlesSupprimesRuzParametresMrv && AArticlesSupprimes)
      AArticlesSupprimes->Deserialiser(AFormateur, TFSTout::Format());
    if (RuzParametresMrvPresent(kRuzParametresMrv[i], AVersionBase)) ARecords[i]->Lire(AFormateur);
  }
}

void EcrireRuzParametresMrv(IFormatter& AFormateur,
                            const std::vector<TRuzParametresBase*>& ARecords,
                            TObjetSerialisable* AArticlesSupprimes) {
  for (size_t i = 0; i < ARecords.size(); ++i) {
    if (i == kPositionArticlesSupprimesRuzParametresMrv && AArticlesSupprimes)
      AArticlesSupprimes->Serialiser(AFormateur, TFSTout::Format());
    ARecords[i]->Ecrire(AFormateur);
  }
}

}  // namespace calvane
