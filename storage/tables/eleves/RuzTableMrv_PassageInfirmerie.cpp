#include "storage/tables/eleves/RuzTableMrv_PassageInfirmerie.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* ElevesPassageInfirmerie(const TRuzXiMrv& ATable) {
  return ATable.BaseXiMrv().GetTableFromType(TXiEleve::ClasseStatique());
}
TXiClientServeur_* IssuesPassageInfirmerie(const TRuzXiMrv& ATable) {
  return ATable.BaseXiMrv().GetTableFromType(TXiIssueInterventionInfirmerie::ClasseStatique());
}
// The kinds table is not in every build of the base: null when it is missing.
TXiClientServeur_* TypesInterventionPassageInfirmerie(const TRuzXiMrv& ATable) {
  return ATable.RuzBaseMrv().TableDeClasse<TXiTypeInterventionInfirmerie>();
}

TConvertisseurInterventionInfirmerieMorvexAvant24* ConvertisseurInterventionsInfirmerie(
    const TRuzXiMrv& ATable) {
  TDictionnaireConvertisseurs* convertisseurs = ATable.RuzBaseMrv().Convertisseurs();
  if (!convertisseurs) return nullptr;
  return dynamic_cast<TConvertisseurInterventionInfirmerieMorvexAvant24*>(
      convertisseurs->Get(kNomConvertisseurPassageInfirmerie));
}

}  // namespace

void TRuzPassageInfirmerie::RuzVersArticle(const TypeRuzPassageInfirmerie& ARuz,
                                           TypePassageInfirmerie& AArticle, uint8_t,
                                           TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(ElevesPassageInfirmerie(*this), ARuz.IdentEleve, true, AErreur);
  AArticle.HeureDepart = ARuz.HeureDepart;
  AArticle.HeureRetour = ARuz.HeureRetour;
  AArticle.NumeroAccompagnateur =
      IdentVersNumero(ElevesPassageInfirmerie(*this), ARuz.IdentAccompagnateur, false, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.HorsCours = ARuz.HorsCours;
  AArticle.CommentaireConfidentiel = ARuz.CommentaireConfidentiel;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
  AArticle.NumeroTypeIntervention =
      IdentVersNumero(TypesInterventionPassageInfirmerie(*this),
                      ARuz.IdentTypeInterventionInfirmerie, false, AErreur);
  AArticle.NumeroIssueIntervention = IdentVersNumero(
      IssuesPassageInfirmerie(*this), ARuz.IdentIssueInterventionInfirmerie, false, AErreur);
  AArticle.Confidentiel = ARuz.Confidentiel;
}

void TRuzPassageInfirmerie::ArticleVersRuz(const TypePassageInfirmerie& AArticle,
                                           TypeRuzPassageInfirmerie& ARuz, uint8_t, uint32_t,
                                           TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(ElevesPassageInfirmerie(*this), AArticle.NumeroEleve, true, AErreur);
  ARuz.HeureDepart = AArticle.HeureDepart;
  ARuz.HeureRetour = AArticle.HeureRetour;
  ARuz.IdentAccompagnateur = NumeroVersIdent(ElevesPassageInfirmerie(*this),
                                             AArticle.NumeroAccompagnateur, false, AErreur);
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.HorsCours = AArticle.HorsCours;
  // A visit's acts and symptoms are links of their own.
  ARuz.IdentSymptomeMedical = 0;
  ARuz.IdentActeMedical = 0;
  ARuz.CommentaireConfidentiel = AArticle.CommentaireConfidentiel;
  ARuz.PublicationWeb = AArticle.PublicationWeb;
  ARuz.IdentTypeInterventionInfirmerie = NumeroVersIdent(
      TypesInterventionPassageInfirmerie(*this), AArticle.NumeroTypeIntervention, false, AErreur);
  ARuz.IdentIssueInterventionInfirmerie = NumeroVersIdent(
      IssuesPassageInfirmerie(*this), AArticle.NumeroIssueIntervention, false, AErreur);
  ARuz.Confidentiel = AArticle.Confidentiel;
}

namespace detail {

template <class TRuz>
void TRuzPassageInfirmerieAncien<TRuz>::LirePartieCommune(
    const TypeRuzPassageInfirmerieCVLAvant22_0_0& ARuz, TypePassageInfirmerie& AArticle,
    TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      this->IdentVersNumero(ElevesPassageInfirmerie(*this), ARuz.IdentEleve, true, AErreur);
  AArticle.HeureDepart = ARuz.HeureDepart;
  AArticle.HeureRetour = ARuz.HeureRetour;
  AArticle.NumeroAccompagnateur = this->IdentVersNumero(ElevesPassageInfirmerie(*this),
                                                        ARuz.IdentAccompagnateur, false, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.HorsCours = ARuz.HorsCours;
  AArticle.NumeroTypeIntervention = 0;
  AArticle.NumeroIssueIntervention = 0;
  if (auto* convertisseur = ConvertisseurInterventionsInfirmerie(*this))
    convertisseur->Ajouter(
        ARuz.Ident,
        {static_cast<TypeTypeInterventionInfirmerieAvant24>(ARuz.TypeIntervention & 0xFF),
         static_cast<TypeIssueInterventionInfirmerieAvant24>(ARuz.IssueIntervention & 0xFF)});
}

template class TRuzPassageInfirmerieAncien<TypeRuzPassageInfirmerieCVLAvant22_0_0>;
template class TRuzPassageInfirmerieAncien<TypeRuzPassageInfirmerieCVLAvant24_0_0>;

}  // namespace detail

void TRuzPassageInfirmerieCVLAvant24_0_0::RuzVersArticle(
    const TypeRuzPassageInfirmerieCVLAvant24_0_0& ARuz, TypePassageInfirmerie& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  LirePartieCommune(ARuz, AArticle, AErreur);
  // What was the whole visit's confidentiality covered its comment only.
  AArticle.CommentaireConfidentiel = ARuz.Confidentiel;
  AArticle.PublicationWeb = ARuz.PublicationWeb;
  AArticle.Confidentiel = false;
}

void TRuzPassageInfirmerieCVLAvant22_0_0::RuzVersArticle(
    const TypeRuzPassageInfirmerieCVLAvant22_0_0& ARuz, TypePassageInfirmerie& AArticle, uint8_t,
    TRef<IErreur>& AErreur) {
  LirePartieCommune(ARuz, AArticle, AErreur);
  if (ActionRelations) ActionRelations->SetInfos(ARuz.IdentActeMedical, ARuz.IdentSymptomeMedical);
}

void TActionPLACreationRelationsPassageInfirmerie::Init() {
  TActionPostLectureArticle::Init();
  FIdentActeMedical = 0;
  FIdentSymptomeMedical = 0;
}

void TActionPLACreationRelationsPassageInfirmerie::SetInfos(uint32_t AIdentActeMedical,
                                                            uint32_t AIdentSymptomeMedical) {
  FIdentActeMedical = AIdentActeMedical;
  FIdentSymptomeMedical = AIdentSymptomeMedical;
  Activer();
}

void TActionPLACreationRelationsPassageInfirmerie::Executer(uint32_t ANumeroArticle,
                                                            TRef<IErreur>& AErreur) {
  if (FIdentActeMedical != 0) {
    const uint32_t acte = FTable.IdentVersNumero(
        FTable.BaseXiMrv().GetTableFromType(TXiActeMedical::ClasseStatique()), FIdentActeMedical,
        false, AErreur);
    if (acte != 0) {
      try {
        FServices.CreerActeMedicalPassageInfirmerie(ANumeroArticle, acte);
      } catch (const std::exception&) {
        // The visit keeps no act.
      }
    }
  }
  if (FIdentSymptomeMedical != 0) {
    const uint32_t symptome =
        FTable.IdentVersNumero(FTable.RuzBaseMrv().TableDeClasse<TXiSymptomeMedical>(),
                               FIdentSymptomeMedical, false, AErreur);
    if (symptome != 0) {
      try {
        FServices.CreerSymptomeMedicalPassageInfirmerie(ANumeroArticle, symptome);
      } catch (const std::exception&) {
        // The visit keeps no symptom.
      }
    }
  }
}

void TConvertisseurInterventionInfirmerieMorvexAvant24::Executer(TRef<IErreur>&) {
  auto* passages = dynamic_cast<TXiPassageInfirmerie*>(
      FBase.GetTableFromType(TXiPassageInfirmerie::ClasseStatique()));
  if (!passages) return;
  for (const auto& [ident, intervention] : FInterventions) {
    const uint32_t passage = passages->NumeroDIdent(ident);
    if (passage == 0) continue;
    uint8_t origineIssue = 0;
    switch (intervention.IssueIntervention) {
      case III_Hospitalisation:
        origineIssue = OCIII_Pre_Hospitalisation;
        break;
      case III_RetourClasse:
        origineIssue = OCIII_Pre_RetourEnClasse;
        break;
      case III_RetourDomicile:
        origineIssue = OCIII_Pre_RetourDomicile;
        break;
      default:
        break;
    }
    try {
      FServices.ModifierIssueIntervention(
          passage, origineIssue == 0 ? 0 : FServices.IssuePredefinie(origineIssue));
    } catch (const std::exception&) {
      // The visit keeps no outcome.
    }
    // The old kinds and the predefined kinds share their numbering.
    const uint8_t origineType =
        intervention.TypeIntervention <= TII_Temporaire ? intervention.TypeIntervention : 0;
    try {
      FServices.ModifierTypeIntervention(
          passage, origineType == 0 ? 0 : FServices.InterventionPredefinie(origineType));
    } catch (const std::exception&) {
      // The visit keeps no kind.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiPassageInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiPassageInfirmerie;
  const TypeVersion& version = ARuzBase.GetVersionBase();
  if (!VersionAvant(version, TypeVersion{24}))
    return ARuzBase.AjouterTable<TRuzPassageInfirmerie, X>(APremiereVersion, ANom);
  TRuzXi* table = nullptr;
  if (VersionAvant(version, TypeVersion{22})) {
    auto* ancien =
        ARuzBase.AjouterTable<TRuzPassageInfirmerieCVLAvant22_0_0, X>(APremiereVersion, ANom);
    if (ancien) {
      auto action = std::make_unique<TActionPLACreationRelationsPassageInfirmerie>(
          *ancien, ancien->Services());
      ancien->ActionRelations = action.get();
      ancien->AjouterActionPostLecture(std::move(action));
    }
    table = ancien;
  } else {
    table = ARuzBase.AjouterTable<TRuzPassageInfirmerieCVLAvant24_0_0, X>(APremiereVersion, ANom);
  }
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  if (table && convertisseurs)
    convertisseurs->AjouterConvertisseur(
        kNomConvertisseurPassageInfirmerie,
        CreerPossede<TConvertisseurInterventionInfirmerieMorvexAvant24>(ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
