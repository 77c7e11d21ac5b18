#include "storage/verificateurs/VerificateurMrv_RelationCoursRessource.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

using TypeRelation = TypeRelationCoursRessource;

bool EstNormalOuSubstitution(TypeStatutCours AStatut) {
  return AStatut == EnseignementNormal ||
         (AStatut >= EnseignementRemplacement && AStatut <= EnseignementHistorique);
}

// A check of one link row: its test is a finding on the link and its course
// (the course is read only when it exists), its correction that of B.
template <class B>
class TVerificationRelation : public B {
 public:
  using B::B;
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelation& relation = Relations().Donnees(ANumeroArticle);
    auto& cours = TableDeBase<TXiCours>(this->FBaseXi);
    if (!cours.ArticleExiste(relation.NumeroCours)) return;
    const std::string texte = Constat(relation, cours.Donnees(relation.NumeroCours));
    if (!texte.empty()) AErreur = this->GenerationErreurStandard(texte, ANumeroArticle);
  }

 protected:
  TXiRelationCoursRessource& Relations() {
    return TableDeBase<TXiRelationCoursRessource>(this->FBaseXi);
  }
  TypeCours CoursDe(const TypeRelation& ARelation) {
    return TableDeBase<TXiCours>(this->FBaseXi).Donnees(ARelation.NumeroCours);
  }
  // The finding on the link, empty when it passes.
  virtual std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) = 0;
};
using TVerificationRelationSuppression =
    TVerificationRelation<TVerificationArticleMrvCorrectionSuppression>;
using TVerificationRelationModification =
    TVerificationRelation<TVerificationArticleMrvCorrectionModification<TypeRelation>>;

class TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation final
    : public TVerificationRelationSuppression {
 public:
  using TVerificationRelationSuppression::TVerificationRelationSuppression;
  const char* NomClasse() const override {
    return "TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation";
  }

 protected:
  // Pupils are compared over the link's weeks, memberships as stored.
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    if (ARelation.GenreRessource != Groupe || !EstNormalOuSubstitution(ACours.StatutCours))
      return "";
    TRequetesEleve* eleves = FBaseXi.RequetesEleve();
    if (!eleves) return "";
    const TTableauIntervalDateTime intervalles =
        ParametresDeBase<TParametresAnnee>(FBaseXi).IntervallesDatesDomaine(
            ARelation.DomaineRelation);
    if (intervalles.empty()) return "";
    const TypeEnsembleCardinal siens =
        eleves->ElevesDeRessourceSurIntervalles(Groupe, ARelation.NumeroRessource, 0, intervalles);
    if (siens.Count() == 0) return "";
    for (uint32_t autre : Relations().NumerosDeCoursEtGenreDansDomaine(
             ARelation.NumeroCours, Groupe, ARelation.DomaineRelation)) {
      const uint32_t groupe = Relations().Donnees(autre).NumeroRessource;
      if (groupe == ARelation.NumeroRessource) continue;
      if (siens.Intersects(eleves->ElevesDeRessourceSurIntervalles(Groupe, groupe, 0, intervalles)))
        return "Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours";
    }
    return "";
  }
};

class TVerificateurComposantesGroupeDeRelation final : public TVerificationRelationSuppression {
 public:
  using TVerificationRelationSuppression::TVerificationRelationSuppression;
  const char* NomClasse() const override { return "TVerificateurComposantesGroupeDeRelation"; }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    if (ARelation.GenreRessource != Groupe || !EstNormalOuSubstitution(ACours.StatutCours))
      return "";
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(FBaseXi);
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
    for (const TypeGenreRessourceEtNumero& composante :
         composantes.ListeComposantes(ARelation.NumeroRessource)) {
      if (Lie(ARelation.NumeroCours, composante.Genre, composante.Numero)) continue;
      if (composante.Genre == PartieDivision && parties.ArticleExiste(composante.Numero) &&
          Lie(ARelation.NumeroCours, Classe, parties.Donnees(composante.Numero).NumeroClasse))
        continue;
      return "Le cours contient un groupe mais pas toutes ses composantes";
    }
    return "";
  }

 private:
  bool Lie(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    return !Relations().NumerosDeCoursEtRessource(ACours, AGenre, ANumero).empty();
  }
};

class TVerificateurClasseDePartieDeRelation final : public TVerificationRelationSuppression {
 public:
  using TVerificationRelationSuppression::TVerificationRelationSuppression;
  const char* NomClasse() const override { return "TVerificateurClasseDePartieDeRelation"; }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
    if (ARelation.GenreRessource != PartieDivision ||
        !EstNormalOuSubstitution(ACours.StatutCours) ||
        !parties.ArticleExiste(ARelation.NumeroRessource))
      return "";
    const uint32_t classe = parties.Donnees(ARelation.NumeroRessource).NumeroClasse;
    return Relations()
                   .NumerosDeCoursEtRessourceDansDomaine(ARelation.NumeroCours, Classe, classe,
                                                         ARelation.DomaineRelation)
                   .empty()
               ? ""
               : "Le cours contient en même temps une partie de classe et sa classe";
  }
};

class TVerificateurCoursFilsDeRelation final : public TVerificationRelationModification {
 public:
  using TVerificationRelationModification::TVerificationRelationModification;
  const char* NomClasse() const override { return "TVerificateurCoursFilsDeRelation"; }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    if (ACours.Parente != CoursFils || !EstNormalOuSubstitution(ACours.StatutCours)) return "";
    return ARelation.NumeroPonderation != 0 || ARelation.NumeroAlternance != AlternanceUne()
               ? "Une relation cours d'un cours fils ne peut pas porter des précisions "
                 "d'alternance et de pondérations"
               : "";
  }
  void CorrigerArticle(TypeRelation& AArticle) override {
    AArticle.NumeroPonderation = 0;
    AArticle.NumeroAlternance = AlternanceUne();
  }

 private:
  uint32_t AlternanceUne() {
    return TableDeBase<TXiAlternance>(FBaseXi).AlternancePredefinie(OCA_Vide);
  }
};

class TVerificateurPeriodeDomaineDeRelation final : public TVerificationRelationModification {
 public:
  using TVerificationRelationModification::TVerificationRelationModification;
  const char* NomClasse() const override { return "TVerificateurPeriodeDomaineDeRelation"; }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    if (ACours.StatutCours != EnseignementNormal) return "";
    return Periodes(ARelation, ACours) != ARelation.DomaineRelation
               ? "DomaineRelation pas sur une période complète"
               : "";
  }
  void CorrigerArticle(TypeRelation& AArticle) override {
    AArticle.DomaineRelation = Periodes(AArticle, CoursDe(AArticle));
  }

 private:
  TypeDomaine Periodes(const TypeRelation& ARelation, const TypeCours& ACours) {
    TypeDomaine periodes;
    if (auto* domaines = FBaseXi.Requetes<TRequetesDomaines>())
      domaines->DomaineDesPeriodesTouchees(ARelation.DomaineRelation, ACours.NumeroCalendrier,
                                           periodes);
    return periodes;
  }
};

class TVerificateurDebordementDomaineDeRelation final : public TVerificationRelationModification {
 public:
  using TVerificationRelationModification::TVerificationRelationModification;
  const char* NomClasse() const override { return "TVerificateurDebordementDomaineDeRelation"; }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    return ARelation.DomaineRelation <= ACours.DomainePotentiel
               ? ""
               : "DomaineRelation dépasse le domaine potentiel";
  }
  void CorrigerArticle(TypeRelation& AArticle) override {
    AArticle.DomaineRelation = AArticle.DomaineRelation * CoursDe(AArticle).DomainePotentiel;
  }
};

// A child of a fortnight pair whose link covers only part of its potential
// weeks: an older split left it so.
class TVerificateurCoursFilsPartielCause11241 final : public TVerificationRelationSuppression {
 public:
  using TVerificationRelationSuppression::TVerificationRelationSuppression;
  const char* NomClasse() const override { return "TVerificateurCoursFilsPartielCause11241"; }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    if (ACours.Parente != CoursFils || !EstQuinzaine(ACours.Periode)) return "";
    if (ARelation.DomaineRelation == ACours.DomainePotentiel) return "";
    if (ACours.IdentifiantCours == 0 || FreresEnQuinzaine(ACours) < 2) return "";
    return Formater(
        "Cours fils %u (père %u) avec ressource partielle (%s pour cours %s) dûe à "
        "bug 11241",
        {ARelation.NumeroCours, ACours.NumeroCoursPere, ARelation.DomaineRelation.ToString(),
         ACours.DomainePotentiel.ToString()});
  }

 private:
  static bool EstQuinzaine(TypeGenrePeriode APeriode) {
    return APeriode == SemaineA || APeriode == SemaineB;
  }
  // The fortnight children of the course's father that share its identifier.
  int32_t FreresEnQuinzaine(const TypeCours& ACours) {
    auto& cours = TableDeBase<TXiCours>(FBaseXi);
    int32_t nombre = 0;
    for (uint32_t numero :
         cours.NumerosCoursDIdentifiant(ACours.IdentifiantCours, ACours.NumeroCalendrier)) {
      if (!cours.ArticleExiste(numero)) continue;
      const TypeCours& autre = cours.Donnees(numero);
      if (autre.Parente == CoursFils && autre.NumeroCoursPere == ACours.NumeroCoursPere &&
          EstQuinzaine(autre.Periode))
        ++nombre;
    }
    return nombre;
  }
};

// A link of a father or a child that holds only part of its course's weeks:
// the course is split along the calendar periods so that each piece has its
// link whole. The split cannot always cure the link, so a second correction
// of one link gives up and stops the run instead of splitting again.
class TVerificateurDomainePartielDeRelationCoursRessource final
    : public TVerificationRelation<TVerificationArticleMrv> {
 public:
  using TVerificationRelation<TVerificationArticleMrv>::TVerificationRelation;
  const char* NomClasse() const override {
    return "TVerificateurDomainePartielDeRelationCoursRessource";
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!(AOptions.GetOptions() & kVerifCorriger)) return;
    if (AOptions.FNombreCorrections > 1) {
      AOptions.FContinuer = false;
      AOptions.SetArret(true);
      return;
    }
    const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceCours");
      AOptions.FContinuer = false;
      return;
    }
    uint32_t cours = Relations().Donnees(ANumeroArticle).NumeroCours;
    const TypeDomaine potentiel = TableDeBase<TXiCours>(FBaseXi).Donnees(cours).DomainePotentiel;
    auto& periodes = TableDeBase<TXiPeriodeCalendrier>(FBaseXi);
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    for (uint32_t periode : periodes.ListeNumeros()) {
      const TypeDomaine semaines = periodes.Donnees(periode).DomainePeriode;
      if (semaines == annee) continue;
      const TypeDomaine fraction = semaines * potentiel;
      if (fraction.EstVide()) continue;
      uint32_t cree = 0;
      const TypeRefus refus = service->Fractionner(cours, fraction, cModeManuel, cree);
      if (cree == 0) {
        if (!refus.Vide()) break;
        continue;
      }
      cours = cree;
    }
    // Tested again: a link the splits cured passes.
    AOptions.FContinuer = true;
  }

 protected:
  std::string Constat(const TypeRelation& ARelation, const TypeCours& ACours) override {
    if (ACours.Parente == CoursSimple || ARelation.DomaineRelation == ACours.DomainePotentiel)
      return "";
    return "Cours père ou fils avec ressources partielles";
  }
};

// Links of a course to one resource more than once, where the resource may
// appear only once.
class TVerificateurDoublonDeRelation final : public TVerificationTable {
 public:
  explicit TVerificateurDoublonDeRelation(TBaseXiMrv& ABase) : FBaseXi(ABase) {}
  const char* NomClasse() const override { return "TVerificateurDoublonDeRelation"; }

  void Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FListeArticlesErrones.clear();
    auto& relations = Relations();
    std::vector<std::tuple<uint32_t, TypeGenreRessource, uint32_t, uint32_t>> ordre;
    for (uint32_t numero : relations.ListeNumeros()) {
      const TypeRelation& relation = relations.Donnees(numero);
      ordre.emplace_back(relation.NumeroCours, relation.GenreRessource, relation.NumeroRessource,
                         numero);
    }
    std::sort(ordre.begin(), ordre.end());
    for (size_t i = 1; i < ordre.size(); ++i) {
      const auto& [cours, genre, ressource, numero] = ordre[i];
      const auto& precedent = ordre[i - 1];
      if (std::get<0>(precedent) != cours || std::get<1>(precedent) != genre ||
          std::get<2>(precedent) != ressource || PeutSeRepeter(genre, ressource))
        continue;
      FListeArticlesErrones.push_back(numero);
    }
    std::sort(FListeArticlesErrones.begin(), FListeArticlesErrones.end());
    if (!FListeArticlesErrones.empty()) AErreur = Creer<TErreur>("Doublons");
  }

  void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& relations = Relations();
    auto& cours = TableDeBase<TXiCours>(FBaseXi);
    for (uint32_t numero : FListeArticlesErrones) {
      if (!relations.ArticleExiste(numero)) continue;
      TypeRelation relation = relations.Donnees(numero);
      const uint32_t pere = cours.ArticleExiste(relation.NumeroCours) &&
                                    cours.Donnees(relation.NumeroCours).Parente == CoursFils
                                ? cours.Donnees(relation.NumeroCours).NumeroCoursPere
                                : 0;
      if (AOptions.FNombreCorrections == 1 && relation.GenreRessource == Salle && pere != 0 &&
          relations.NumerosDeCoursEtRessource(pere, Salle, relation.NumeroRessource).empty()) {
        relation.NumeroCours = pere;
        AErreur = ModificationArticle(numero, &relation);
      } else {
        AErreur = SuppressionArticle(numero);
        AOptions.SetArret(true);
      }
    }
    AOptions.FContinuer = false;
  }

 private:
  TXiRelationCoursRessource& Relations() { return TableDeBase<TXiRelationCoursRessource>(FBaseXi); }
  // Teachers and rooms of more than one occurrence may be linked more than once.
  bool PeutSeRepeter(TypeGenreRessource AGenre, uint32_t ARessource) {
    if (AGenre == Professeur) {
      auto& professeurs = TableDeBase<TXiProfesseur>(FBaseXi);
      return professeurs.ArticleExiste(ARessource) &&
             professeurs.Donnees(ARessource).NombreDOccurences != 1;
    }
    if (AGenre == Salle) {
      auto& salles = TableDeBase<TXiSalle>(FBaseXi);
      return salles.ArticleExiste(ARessource) && salles.Donnees(ARessource).NombreDOccurences != 1;
    }
    return false;
  }

  TBaseXiMrv& FBaseXi;
  std::vector<uint32_t> FListeArticlesErrones;
};

template <class C>
void CorrigerRelationsAvec(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationCoursRessource>(
      ABase, std::make_unique<C>(ABase), AErreurMere);
}

}  // namespace

TVerificateurRelationCoursRessource_Base::TVerificateurRelationCoursRessource_Base(
    TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiRelationCoursRessource>(ABase)) {}

void TVerificateurRelationCoursRessource_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroCours"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroRessource"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroAlternance", TableDeBase<TXiAlternance>(FBaseXi).AlternancePredefinie(OCA_Vide)));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroPonderation", 0));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroMatiere", TableDeBase<TXiMatiere>(FBaseXi).MatiereVide()));
}

void TVerificateurRelationCoursRessource::AjouterVerificateurs() {
  TVerificateurRelationCoursRessource_Base::AjouterVerificateurs();
  // In the order they run; the checks that need the course-by-resource
  // queries of pupils or the course split service are left out.
  AjouterVerificationArticle(
      std::make_unique<TVerificateurPresenceGroupeAyantUnEleveEnCommunAvecGroupeDeRelation>(
          FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurComposantesGroupeDeRelation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDePartieDeRelation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursFilsDeRelation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurPeriodeDomaineDeRelation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurDebordementDomaineDeRelation>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurCoursFilsPartielCause11241>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurDomainePartielDeRelationCoursRessource>(FBaseXi));
  AjouterVerificationTable(std::make_unique<TVerificateurDoublonDeRelation>(FBaseXi));
}

void TVerificateurRelationCoursRessource::VerifierPeriodeDomaineDeRelationCoursRessource(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsAvec<TVerificateurPeriodeDomaineDeRelation>(ABase, AErreurMere);
}

void TVerificateurRelationCoursRessource::VerifierComposantesGroupeDeRelation(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsAvec<TVerificateurComposantesGroupeDeRelation>(ABase, AErreurMere);
}

void TVerificateurRelationCoursRessource::VerifierDomaineRelationHorsPotentiel(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsAvec<TVerificateurDebordementDomaineDeRelation>(ABase, AErreurMere);
}

}  // namespace calvane
