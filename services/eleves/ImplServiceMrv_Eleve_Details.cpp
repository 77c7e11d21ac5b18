#include "services/eleves/ImplServiceMrv_Eleve.h"

// The pupil's plain details: roll call, board and dormitory, transport, insurance and mutual
// contribution, leaving regime, separate meetings, the school regime and the weekly meals it
// brings, the grants, and the exam information's head-teacher opinion and regional language.

#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/Requetes_CompetenceEleve.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationBourseEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/competences/ServiceInfosBrevetEleve.h"

namespace calvane {

namespace {

// The pupil's exam information row; 0 when he has none.
uint32_t InfosBrevet(TBaseXi& ABase, uint32_t AEleve) {
  const std::vector<uint32_t> infos =
      TableDeBase<TXiInfosBrevetEleve>(ABase).ListerParEleve(AEleve);
  return infos.empty() ? 0 : infos.front();
}

}  // namespace

void TServiceEleve::ModifierAppel(uint32_t ANumeroEleve, bool AAppel) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve,
                       [&](TypeEleve& AEleve) { AEleve.Appel = AAppel; });
}

TRef<IResultat> TServiceEleve::ModifierAppelTableau(const std::vector<uint32_t>& ATableauEleves,
                                                    bool AAppel,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()),
                                [&](uint32_t AEleve) { ModifierAppel(AEleve, AAppel); });
}

void TServiceEleve::ModifierNumeroChambre(uint32_t ANumeroEleve,
                                          const std::string& ANumeroChambre) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.NumeroChambre = ANumeroChambre; }, true);
}

void TServiceEleve::ModifierDortoir(uint32_t ANumeroEleve, const std::string& ADortoir) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) { AEleve.Dortoir = ADortoir; },
      true);
}

void TServiceEleve::ModifierIdentifiantSelf(uint32_t ANumeroEleve,
                                            const std::string& AIdentifiantSelf) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.IdentifiantSelf = AIdentifiantSelf; }, true);
}

void TServiceEleve::ModifierAdhesionTransport(uint32_t ANumeroEleve, bool AAdhesionTransportEleve) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.AdhesionTransport = AAdhesionTransportEleve;
  });
}

TRef<IResultat> TServiceEleve::ModifierAdhesionTransportTableau(
    const std::vector<uint32_t>& ATableauEleves, bool AAdhesionTransportEleve,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierAdhesionTransport(AEleve, AAdhesionTransportEleve);
  });
}

void TServiceEleve::ModifierPoliceAssurance(uint32_t ANumeroEleve,
                                            const std::string& APoliceAssurance) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) { AEleve.PoliceAssurance = APoliceAssurance; }, true);
}

void TServiceEleve::ModifierCotisationMutuelle(uint32_t ANumeroEleve,
                                               Type3Etats ACotisationMutuelle) {
  ModifierChampService(
      *this, Eleves(Base()), ANumeroEleve,
      [&](TypeEleve& AEleve) {
        AEleve.CotisationMutuelle = ACotisationMutuelle;
        // A contribution that is not refused has no reason for a refusal.
        if (ACotisationMutuelle != TE_Non) AEleve.NumeroRaisonNonCotisationMutuelle = 0;
      },
      true);
}

TRef<IResultat> TServiceEleve::ModifierCotisationMutuelleTableau(
    const std::vector<uint32_t>& ATableauEleves, Type3Etats ACotisationMutuelle,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierCotisationMutuelle(AEleve, ACotisationMutuelle);
  });
}

void TServiceEleve::ModifierRegimeSortie(uint32_t ANumeroEleve, uint32_t ANumeroRegimeSortie) {
  TableDeBase<TXiRegimeSortie>(Base()).VerifierArticleExiste(ANumeroRegimeSortie, true);
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.ScolariteActive.NumeroRegimeSortie = ANumeroRegimeSortie;
  });
}

TRef<IResultat> TServiceEleve::ModifierRegimeSortieTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroRegimeSortie,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) { ModifierRegimeSortie(AEleve, ANumeroRegimeSortie); }, false);
}

void TServiceEleve::ModifierRencontresSepareesDesResponsables(uint32_t ANumeroEleve,
                                                              bool ARencontresSeparees) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.RencontresSepareesDesResponsables = ARencontresSeparees;
  });
}

TRef<IResultat> TServiceEleve::ModifierRencontresSepareesDesResponsablesTableau(
    const std::vector<uint32_t>& ATableauEleves, bool ARencontresSeparees,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauEleves, AOption, Eleves(Base()),
      [&](uint32_t AEleve) {
        ModifierRencontresSepareesDesResponsables(AEleve, ARencontresSeparees);
      },
      false);
}

void TServiceEleve::ModifierRegimeHebdomadaire(uint32_t ANumeroEleve,
                                               TypeRepasEleve ARegimeQuotidien,
                                               bool ASupprimerPrevisionnelAbsenceRepas) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiEleve& eleves = Eleves(Base());
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    const TParametresGrille& grille = ParametresDeBase<TParametresGrille>(Base());
    for (int32_t jour = 0; jour < 7; ++jour)
      eleve.RegimeHebdomadaire[jour] = grille.GetJoursOuvres(jour) ? ARegimeQuotidien : 0;
    eleves.Modifier(ANumeroEleve, eleve);
    if (ASupprimerPrevisionnelAbsenceRepas) {
      const TypeRepasEleve tous = RepasDe(RepasMidi) | RepasDe(RepasSoir);
      for (uint32_t jour = 0; jour < 7; ++jour)
        if ((eleve.RegimeHebdomadaire[jour] & tous) != tous)
          SupprimerAbsencesRepasPrevues(ANumeroEleve, jour, eleve.RegimeHebdomadaire[jour]);
    }
    return {};
  });
}

void TServiceEleve::ModifierRegimeEleve(uint32_t ANumeroEleve, uint32_t ANumeroRegimeEleve,
                                        bool ASupprimerPrevisionnelAbsenceRepas) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& regimes = TableDeBase<TXiRegimeEleve>(Base());
    regimes.VerifierArticleExiste(ANumeroRegimeEleve, true);
    ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
      AEleve.ScolariteActive.NumeroRegimeEleve = ANumeroRegimeEleve;
    });
    const TypeRepasEleve repas =
        ANumeroRegimeEleve != 0 && regimes.ArticleExiste(ANumeroRegimeEleve)
            ? regimes.Donnees(ANumeroRegimeEleve).GenreRegime
            : TypeRepasEleve{0};
    ModifierRegimeHebdomadaire(ANumeroEleve, repas, ASupprimerPrevisionnelAbsenceRepas);
    return {};
  });
}

TRef<IResultat> TServiceEleve::ModifierRegimeTableau(const std::vector<uint32_t>& ATableauEleves,
                                                     uint32_t ANumeroRegimeEleve,
                                                     bool ASupprimerPrevisionnelAbsenceRepas,
                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRegimeEleve(AEleve, ANumeroRegimeEleve, ASupprimerPrevisionnelAbsenceRepas);
  });
}

TRef<IResultat> TServiceEleve::ModifierRepasMidiTableau(const std::vector<uint32_t>& ATableauEleves,
                                                        bool AAjoutDeRepasMidi,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRepasDeLaSemaine(AEleve, RepasMidi, AAjoutDeRepasMidi);
  });
}

TRef<IResultat> TServiceEleve::ModifierRepasSoirTableau(const std::vector<uint32_t>& ATableauEleves,
                                                        bool AAjoutDeRepasSoir,
                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierRepasDeLaSemaine(AEleve, RepasSoir, AAjoutDeRepasSoir);
  });
}

void TServiceEleve::ModifierRepasDeLaSemaine(uint32_t ANumeroEleve, TypeGenreRepasEleve ARepas,
                                             bool AAjout) {
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  for (uint32_t jour = 0; jour < 7; ++jour) {
    const TypeRepasEleve avant = eleve.RegimeHebdomadaire[jour];
    const TypeRepasEleve apres =
        AAjout ? TypeRepasEleve(avant | RepasDe(ARepas)) : TypeRepasEleve(avant & ~RepasDe(ARepas));
    if (apres != avant) ModifierRegimeQuotidien(ANumeroEleve, apres, jour, false);
  }
}

void TServiceEleve::ModifierNumerosBourses(uint32_t ANumeroEleve,
                                           const std::vector<uint32_t>& ATableauBoursesAAjouter,
                                           const std::vector<uint32_t>& ATableauBoursesAEnlever) {
  Eleves(Base()).VerifierArticleExiste(ANumeroEleve, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TBaseXi& base = Base();
    auto& liens = TableDeBase<TXiRelationBourseEleve>(base);
    const auto lien = [&](uint32_t ABourse) {
      const std::vector<uint32_t> trouves =
          LignesTellesQue<TXiRelationBourseEleve>(base, [&](const TypeRelationBourseEleve& ALien) {
            return ALien.NumeroEleve == ANumeroEleve && ALien.NumeroBourse == ABourse;
          });
      return trouves.empty() ? 0u : trouves.front();
    };
    for (const uint32_t bourse : ATableauBoursesAEnlever)
      if (const uint32_t numero = lien(bourse); numero != 0) {
        liens.VerifierArticleExiste(numero, false);
        liens.Supprimer(numero);
      }
    for (const uint32_t bourse : ATableauBoursesAAjouter) {
      TableDeBase<TXiBourse>(base).VerifierArticleExiste(bourse, false);
      if (lien(bourse) != 0) continue;
      TypeRelationBourseEleve nouveau = liens.NouvelArticle();
      nouveau.NumeroEleve = ANumeroEleve;
      nouveau.NumeroBourse = bourse;
      liens.Creer(nouveau);
    }
    return {};
  });
}

void TServiceEleve::ModifierAvisChefDEtablissement(uint32_t ANumeroEleve,
                                                   uint32_t ANumeroAvisChefDEtablissement) {
  const uint32_t infos = InfosBrevet(Base(), ANumeroEleve);
  if (infos == 0) return;
  auto& table = TableDeBase<TXiInfosBrevetEleve>(Base());
  TypeInfosBrevetEleve ligne = table.Donnees(infos);
  ligne.NumeroAvisChefDEtablissement = ANumeroAvisChefDEtablissement;
  table.Modifier(infos, ligne);
}

TRef<IResultat> TServiceEleve::ModifierAvisChefDEtablissementTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroAvisChefDEtablissement,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierAvisChefDEtablissement(AEleve, ANumeroAvisChefDEtablissement);
  });
}

void TServiceEleve::ModifierEvaluationA2LangueRegionale(uint32_t ANumeroEleve,
                                                        uint32_t AEvaluationA2LangueRegionale) {
  TypeEleve eleve;
  Eleves(Base()).LireArticle(ANumeroEleve, eleve);
  if (!eleve.OptionLangueRegionaleA2) return;
  uint32_t infos = InfosBrevet(Base(), ANumeroEleve);
  if (infos == 0) {
    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    auto* competences = base != nullptr ? base->Requetes<TRequetesCompetenceEleve>() : nullptr;
    const uint32_t pilier =
        competences != nullptr ? competences->RelationLV1AuPalier3(ANumeroEleve) : 0;
    ServiceDe<IServiceInfosBrevetEleve>(*this)->Creer(
        ANumeroEleve, TableDeBase<TXiPalier>(Base()).GetPalier3(), pilier, infos);
  }
  ServiceDe<IServiceInfosBrevetEleve>(*this)->ModifierEvaluationA2LangueRegionale(
      infos, AEvaluationA2LangueRegionale);
}

TRef<IResultat> TServiceEleve::ModifierEvaluationA2LangueRegionaleTableau(
    const std::vector<uint32_t>& ATableauEleves, uint32_t AEvaluationA2LangueRegionale,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierEvaluationA2LangueRegionale(AEleve, AEvaluationA2LangueRegionale);
  });
}

void TServiceEleve::ModifierOptionLangueRegionaleA2(uint32_t ANumeroEleve,
                                                    bool AOptionLangueRegionaleA2) {
  ModifierChampService(*this, Eleves(Base()), ANumeroEleve, [&](TypeEleve& AEleve) {
    AEleve.OptionLangueRegionaleA2 = AOptionLangueRegionaleA2;
  });
  if (AOptionLangueRegionaleA2) ModifierEvaluationA2LangueRegionale(ANumeroEleve, 1);
}

TRef<IResultat> TServiceEleve::ModifierOptionLangueRegionaleA2Tableau(
    const std::vector<uint32_t>& ATableauEleves, bool AOptionLangueRegionaleA2,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauEleves, AOption, Eleves(Base()), [&](uint32_t AEleve) {
    ModifierOptionLangueRegionaleA2(AEleve, AOptionLangueRegionaleA2);
  });
}

}  // namespace calvane
