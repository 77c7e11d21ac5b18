/*
 * Tests course rows on references, parentage, calendar, weeks, place, duration and resources, then
 * rewrites, unplaces or deletes those that fail. Tester puts its finding in AErreur, empty for a
 * pass; Corriger or a CorrigerArticle hook mends the row. Several checks keep what Tester found in
 * a field, so Corriger must follow Tester on the same row. AjouterVerificateurs fixes the order,
 * with references and parentage first because later checks read the father and the calendar. Two
 * checks look at the base as a whole, and static entries run single checks.
 */
#include "storage/verificateurs/VerificateurMrv_Cours.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "foundation/transactions/Transaction.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/gep/Requetes_ServiceGEP.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"
#include "storage/tables/cours/ServicesCoursLocaux.h"
#include "storage/verificateurs/CoursAnnulable.h"
#include "storage/verificateurs/VerificateurMrv_SuperpositionCours.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// A range test that depends on the order of the enumeration: a status inserted between the two
// bounds would count as a substitution everywhere in this file.
bool EstStatutDeSubstitution(TypeStatutCours AStatut) {
  return AStatut >= EnseignementRemplacement && AStatut <= EnseignementHistorique;
}

TXiCours& CoursDe(TBaseXiMrv& ABase) {
  return TableDeBase<TXiCours>(ABase);
}

// The rows a new course starts with: the initial subject, weighting,
// alternation and modality.
TypeCours CoursInitial(TBaseXiMrv& ABase) {
  // The table itself fills the row, so the replacement values used by the corrections are the same
  // as those of a newly created course.
  TypeCours initial;
  CoursDe(ABase).InitialiserNouvelArticle(initial);
  return initial;
}

// Covers the subject, site, weighting, alternation and modality of a course. The test reports the
// bad fields together in one message, and the correction goes over the five fields again instead
// of relying on that message.
class TVerificateurReferencementCorrigeableDeCours final
    : public TVerificationArticleMrvCorrectionModification<TypeCours> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurReferencementCorrigeableDeCours"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    const bool normal = cours.StatutCours == EnseignementNormal;
    std::string texte;
    // A subject of 0 is a fault for a normal course or a substitution and is tolerated for other
    // statuses; a non-zero subject must exist whatever the status.
    if ((cours.NumeroMatiere == 0 && (normal || EstStatutDeSubstitution(cours.StatutCours))) ||
        (cours.NumeroMatiere != 0 && !MatiereValide(cours.NumeroMatiere)))
      texte += "NumeroMatiere ";
    // Unlike the subject, a site of 0 is accepted for any status.
    if (cours.NumeroSite != 0 && !SiteValide(cours.NumeroSite)) texte += "NumeroSite ";
    // Zero is a fault only on a normal course, while another number must name a row. A
    // substitution with alternation 0 passes; with alternation 12 and no row 12, it fails.
    auto invalide = [normal](uint32_t ANumero, bool AValide) {
      return ANumero == 0 ? normal : !AValide;
    };
    if (invalide(cours.NumeroPonderation, PonderationValide(cours.NumeroPonderation)))
      texte += "NumeroPonderation ";
    if (invalide(cours.NumeroAlternance, AlternanceValide(cours.NumeroAlternance)))
      texte += "NumeroAlternance ";
    if (invalide(cours.NumeroModalite, ModaliteValide(cours.NumeroModalite)))
      texte += "NumeroModalite ";
    AErreur.Reset();
    if (!texte.empty())
      AErreur =
          GenerationErreurStandard(texte + " : référencement incorrrect pour le cours numero = " +
                                       std::to_string(ANumeroArticle),
                                   ANumeroArticle);
  }

 protected:
  // Zero counts as invalid for the helpers below, so this replaces more than Tester reports: a
  // substitution rewritten for a bad subject also gets the initial weighting if its own was 0.
  void CorrigerArticle(TypeCours& AArticle) override {
    const TypeCours initial = CoursInitial(FBaseXi);
    if (!MatiereValide(AArticle.NumeroMatiere)) AArticle.NumeroMatiere = initial.NumeroMatiere;
    if (!SiteValide(AArticle.NumeroSite)) AArticle.NumeroSite = 0;
    if (!PonderationValide(AArticle.NumeroPonderation))
      AArticle.NumeroPonderation = initial.NumeroPonderation;
    // The alternation comes from the predefined OCA_Vide entry and not from the initial row, the
    // same choice as in TVerificateurCours_Base::AjouterVerificateurs.
    if (!AlternanceValide(AArticle.NumeroAlternance))
      AArticle.NumeroAlternance =
          TableDeBase<TXiAlternance>(FBaseXi).AlternancePredefinie(OCA_Vide);
    if (!ModaliteValide(AArticle.NumeroModalite)) AArticle.NumeroModalite = initial.NumeroModalite;
  }

 private:
  // Zero is ruled out before the table is asked, so it is never looked up as a row number.
  template <class X>
  bool Vivant(uint32_t ANumero) const {
    return ANumero != 0 && TableDeBase<X>(FBaseXi).ArticleExiste(ANumero);
  }
  bool MatiereValide(uint32_t ANumero) const { return Vivant<TXiMatiere>(ANumero); }
  bool SiteValide(uint32_t ANumero) const { return Vivant<TXiSite>(ANumero); }
  bool PonderationValide(uint32_t ANumero) const { return Vivant<TXiPonderation>(ANumero); }
  bool AlternanceValide(uint32_t ANumero) const { return Vivant<TXiAlternance>(ANumero); }
  bool ModaliteValide(uint32_t ANumero) const { return Vivant<TXiModalite>(ANumero); }
};

// The parentage that the course-relation rows give a course.
struct TypeParenteParLiens {
  // The defaults describe a course without links: simple, no father, no children.
  TypeParenteCours Parente = CoursSimple;
  uint32_t Pere = 0;
  bool AvecFils = false;
};

// Reads only the relation table, not the Parente and NumeroCoursPere fields of the row, which is
// what lets the two be compared.
TypeParenteParLiens ParenteParLiens(TBaseXiMrv& ABase, uint32_t ACours) {
  auto& liens = TableDeBase<TXiRelationCours>(ABase);
  TypeParenteParLiens parente;
  parente.Pere = liens.PereDeCours(ACours);
  parente.AvecFils = liens.NombreFils(ACours) > 0;
  parente.Parente = liens.ParenteDeCours(ACours);
  return parente;
}

// The relation rows are the authority here. Parente and NumeroCoursPere on the course are copies
// that the correction overwrites from them.
class TVerificateurParenteEtCoursPereDeCours final
    : public TVerificationArticleMrvCorrectionModificationAvecNumero<TypeCours> {
 public:
  using TVerificationArticleMrvCorrectionModificationAvecNumero::
      TVerificationArticleMrvCorrectionModificationAvecNumero;
  const char* NomClasse() const override { return "TVerificateurParenteEtCoursPereDeCours"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    const TypeParenteParLiens liens = ParenteParLiens(FBaseXi, ANumeroArticle);
    AErreur.Reset();
    // A father is recorded as its own father. Course 10 with children and father 10 can therefore
    // pass, whereas with father 4 it fails even if its fields agree, because a child may not have
    // children itself.
    if (liens.Parente != cours.Parente || liens.Pere != cours.NumeroCoursPere ||
        (liens.Pere != ANumeroArticle && liens.AvecFils))
      AErreur = GenerationErreurStandard(
          "Désynchronisation entre Parente / NumeroCoursPere et les relations cours ",
          ANumeroArticle);
  }

 protected:
  bool CorrigerArticleNumero(TypeCours& AArticle, uint32_t ANumeroArticle) override {
    const TypeParenteParLiens liens = ParenteParLiens(FBaseXi, ANumeroArticle);
    AArticle.Parente = liens.Parente;
    AArticle.NumeroCoursPere = liens.Pere;
    return true;
  }
};

// Keeps the weeks on which a course takes place in step with its potential weeks. A substitution
// takes place on exactly its potential weeks, an unplaced normal course on none, and a placed one
// on the weeks computed by DomaineAttendu.
class TVerificateurDomaineCoursDeCours final
    : public TVerificationArticleMrvCorrectionModification<TypeCours> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurDomaineCoursDeCours"; }

  // Statuses that are neither normal nor a substitution pass untested.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    AErreur.Reset();
    std::string texte;
    if (EstStatutDeSubstitution(cours.StatutCours)) {
      if (cours.DomaineCours != cours.DomainePotentiel)
        texte = Formater(
            "DomaineCours %s non conforme au domaine potentiel %s pour le cours à la "
            "semaine %u",
            {cours.DomaineCours.ToString(), cours.DomainePotentiel.ToString(), ANumeroArticle});
    } else if (cours.StatutCours == EnseignementNormal) {
      if (!cours.EstPlace()) {
        if (!cours.DomaineCours.EstVide()) texte = "DomaineCours non vide";
      } else if (cours.DomaineCours != DomaineAttendu(cours)) {
        texte = Formater("DomaineCours %s non conforme aux périodes (cours %u père %u)",
                         {cours.DomaineCours.ToString(), ANumeroArticle, cours.NumeroCoursPere});
      }
    }
    if (!texte.empty()) AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }

 protected:
  // For a substitution the potential weeks are cut to the school year, while Tester compares with
  // the uncut ones. The two agree once the potential weeks lie inside the year, which
  // TVerificateurDomainePotentielDeCours, registered just before, looks after.
  void CorrigerArticle(TypeCours& AArticle) override {
    if (EstStatutDeSubstitution(AArticle.StatutCours))
      AArticle.DomaineCours = AArticle.DomainePotentiel *
                              ParametresDeBase<TParametresAnnee>(FBaseXi).GetDomaineAnneeScolaire();
    else if (AArticle.StatutCours == EnseignementNormal)
      AArticle.DomaineCours = AArticle.EstPlace() ? DomaineAttendu(AArticle) : TypeDomaine();
  }

 private:
  // The periods of the course's calendar that its potential weeks meet, on
  // the fortnight of its period.
  TypeDomaine DomaineAttendu(const TypeCours& ACours) const {
    // The domain starts empty and stays so when the base offers no domain queries.
    TypeDomaine periodes;
    if (auto* domaines = FBaseXi.Requetes<TRequetesDomaines>())
      domaines->DomaineDesPeriodesTouchees(ACours.DomainePotentiel, ACours.NumeroCalendrier,
                                           periodes);
    // The product of two domains is their intersection: if the periods cover weeks 1 to 6 and the
    // fortnight holds weeks 1, 3, 5 and 7, weeks 1, 3 and 5 remain.
    return periodes * ParametresDeBase<TParametresAnnee>(FBaseXi).GetDomaineFrequence(
                          IndiceFrequenceDePeriode(ACours.Periode));
  }
};

// A normal course must have at least one week choice; the correction restores both S1 and S2,
// since an empty set gives no hint of which was meant.
class TVerificateurChoixSemaineNonVideDeCours final
    : public TVerificationArticleMrvCorrectionModification<TypeCours> {
 public:
  using TVerificationArticleMrvCorrectionModification::
      TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override { return "TVerificateurChoixSemaineNonVideDeCours"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    AErreur.Reset();
    if (cours.StatutCours == EnseignementNormal && cours.ChoixSemaine.Vide())
      AErreur = GenerationErreurStandard("Choix semaine vide", ANumeroArticle);
  }

 protected:
  void CorrigerArticle(TypeCours& AArticle) override { AArticle.ChoixSemaine = {S1, S2}; }
};

// Places are numbered through the week, so this length serves both as the day limit and as the
// divisor that gives a place within its day.
uint32_t PlacesParJour(TBaseXiMrv& ABase) {
  return ParametresDeBase<TParametresGrille>(ABase).GetPlacesParJour();
}
// The place of a course that is not placed.
uint32_t NonPlace(TBaseXiMrv& ABase) {
  // The grid runs from 0 to this value minus one. With 20 places a day over 5 days it is 100:
  // place 99 is the last one inside, and 100 marks an unplaced course.
  return ParametresDeBase<TParametresGrille>(ABase).GetPlacesParSemaine();
}

// A check of one course row whose test is a finding on the row, and whose
// correction is that of its base B.
template <class B>
class TVerificationCours : public B {
 public:
  using B::B;
  // Turns the text of Constat into an error, so derived checks only state their finding. Members
  // of B need "this->" because B depends on the template parameter and unqualified names would not
  // be looked up in it.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    const TypeCours& cours = CoursDe(this->FBaseXi).Donnees(ANumeroArticle);
    AErreur.Reset();
    const std::string texte = Constat(cours, ANumeroArticle);
    if (!texte.empty()) AErreur = this->GenerationErreurStandard(texte, ANumeroArticle);
  }

 protected:
  // The finding on the course, empty when it passes.
  virtual std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) = 0;
};
using TVerificationCoursModification =
    TVerificationCours<TVerificationArticleMrvCorrectionModification<TypeCours>>;
using TVerificationCoursModificationAvecNumero =
    TVerificationCours<TVerificationArticleMrvCorrectionModificationAvecNumero<TypeCours>>;
using TVerificationCoursSuppression =
    TVerificationCours<TVerificationArticleMrvCorrectionSuppression>;

// Not placed: waiting to be placed, at the place outside the grid, on no
// week; a father's children follow it, written back directly.
void MettreNonPlace(TBaseXiMrv& ABase, TypeCours& ACours, uint32_t ANumero) {
  // Changes only the structure handed in; writing it back is the caller's task. The children of a
  // father, on the other hand, are written to the table here.
  ACours.Etat = APoser;
  ACours.Place = NonPlace(ABase);
  ACours.DomaineCours = TypeDomaine();
  // A course held to one fortnight is released to SemaineQ, while one on both fortnights stays on
  // SemaineAB. A child keeps its period, since it places the child within the father.
  if (ACours.Parente != CoursFils && ACours.Periode != SemaineAB) ACours.Periode = SemaineQ;
  // Ends the recursion: a child is not a father, so the call made for it returns here.
  if (ACours.Parente != CoursPere) return;
  auto& cours = CoursDe(ABase);
  auto& liens = TableDeBase<TXiRelationCours>(ABase);
  for (uint32_t lien : liens.RelationsDePere(ANumero)) {
    const uint32_t fils = liens.Donnees(lien).NumeroCoursFils;
    // A link that names the father itself must be skipped, otherwise the function would call
    // itself on the same course without end. Links to vanished courses are passed over.
    if (fils == ANumero || !cours.ArticleExiste(fils)) continue;
    // A copy, because the call below alters the fields and the row is written only when they are
    // complete.
    TypeCours enfant = cours.Donnees(fils);
    MettreNonPlace(ABase, enfant, fils);
    // The qualified name selects the TCustomXi version and bypasses any override of Modifier in
    // the course table.
    cours.TCustomXi::Modifier(fils, &enfant);
  }
}

// A course of no duration occupies no place and cannot be given a sensible length, so the
// correction is a deletion. It comes early in the list, ahead of the checks that add Duree to a
// place.
class TVerificateurDureeNulleDeCours final : public TVerificationCoursSuppression {
 public:
  using TVerificationCoursSuppression::TVerificationCoursSuppression;
  const char* NomClasse() const override { return "TVerificateurDureeNulleDeCours"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    return ACours.Duree == 0 ? "Duree 0" : "";
  }
};

// A normal course needs a calendar as soon as the base has one; a course of another status may go
// without, but a calendar it names must exist.
class TVerificateurNumeroCalendrierDeCours final : public TVerificationCoursModificationAvecNumero {
 public:
  using TVerificationCoursModificationAvecNumero::TVerificationCoursModificationAvecNumero;
  const char* NomClasse() const override { return "TVerificateurNumeroCalendrierDeCours"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    auto& calendriers = TableDeBase<TXiCalendrier>(FBaseXi);
    const bool existe =
        ACours.NumeroCalendrier != 0 && calendriers.ArticleExiste(ACours.NumeroCalendrier);
    // For a normal course with calendar 0 the result depends on the base: a pass without
    // calendars, a fault with one. A calendar 7 that does not exist is a fault in both branches.
    const bool faute =
        ACours.StatutCours == EnseignementNormal
            ? !existe && (ACours.NumeroCalendrier != 0 || calendriers.ExisteCalendrier())
            : ACours.NumeroCalendrier != 0 && !existe;
    return faute ? "NumeroCalendrier" : "";
  }
  // The first calendar, in rank order, that the course fits; the first one
  // when it fits none.
  bool CorrigerArticleNumero(TypeCours& AArticle, uint32_t ANumeroArticle) override {
    auto& calendriers = TableDeBase<TXiCalendrier>(FBaseXi);
    auto* requetes = FBaseXi.Requetes<TRequetesCours>();
    AArticle.NumeroCalendrier = 0;
    const auto nombre = static_cast<uint32_t>(calendriers.NombreArticles());
    // Ranks count from 1, so the upper bound is included. If the ranks give calendars 4, 7 and 9
    // and the course fits 7, the first turn sets 4 as fallback and the second sets 7 and stops. If
    // it fits none, or no query object exists, 4 remains.
    for (uint32_t rang = 1; rang <= nombre; ++rang) {
      const uint32_t calendrier = calendriers.CalendrierDeRang(rang);
      // A rank without a calendar must not become the fallback, since 0 is the mark for none
      // chosen yet.
      if (calendrier == 0) continue;
      if (AArticle.NumeroCalendrier == 0) AArticle.NumeroCalendrier = calendrier;
      if (requetes && requetes->CompatibleAvecCalendrier(ANumeroArticle, calendrier)) {
        AArticle.NumeroCalendrier = calendrier;
        break;
      }
    }
    return true;
  }
};

// Aligns the state of a child that is not a normal course with that of its father; normal children
// are left to other checks.
class TVerificateurEtatDeCoursFils final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurEtatDeCoursFils"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    if (ACours.Parente != CoursFils || ACours.StatutCours == EnseignementNormal) return "";
    return ACours.Etat != EtatDuPere(ACours) ? "Etat de cours fils différent du père" : "";
  }
  void CorrigerArticle(TypeCours& AArticle) override {
    AArticle.Etat = EtatDuPere(AArticle);
    // The inherited state may be an unplaced one. Weeks and place are then cleared as well, so
    // that the child does not keep a position its state denies.
    if (!AArticle.EstPlace()) {
      AArticle.DomaineCours = TypeDomaine();
      AArticle.Place = NonPlace(FBaseXi);
    }
  }

 private:
  // Reads the father's row directly, so NumeroCoursPere must name a live course. The parentage
  // check is registered earlier and sets that field from the relations.
  TypeEtatCours EtatDuPere(const TypeCours& AFils) {
    return CoursDe(FBaseXi).Donnees(AFils.NumeroCoursPere).Etat;
  }
};

// A normal course marked as father but without children is turned back into a simple course,
// rather than deleted.
class TVerificateurCoursPereSansFils final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurCoursPereSansFils"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    if (ACours.Parente != CoursPere || ACours.StatutCours != EnseignementNormal) return "";
    // The count goes through NumeroCoursPere, which for a father is its own number.
    return TableDeBase<TXiRelationCours>(FBaseXi).NombreFils(ACours.NumeroCoursPere) == 0
               ? "Cours père sans fils"
               : "";
  }
  // The parentage, position and distribution mode change together: a simple course has no
  // distribution, and its place was that of a father. The state becomes EnEchec here, not the
  // APoser that MettreNonPlace gives.
  void CorrigerArticle(TypeCours& AArticle) override {
    AArticle.Parente = CoursSimple;
    AArticle.Place = NonPlace(FBaseXi);
    AArticle.Etat = EnEchec;
    AArticle.DomaineCours = TypeDomaine();
    AArticle.ModeRepartition = TypeModeRepartition::Aucun;
    if (AArticle.Periode != SemaineAB) AArticle.Periode = SemaineQ;
  }
};

// The potential weeks of a normal course must be whole calendar periods, and those of a
// substitution must lie within the school year.
class TVerificateurDomainePotentielDeCours final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurDomainePotentielDeCours"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) override {
    // If a period spans weeks 5 to 8 and the course has only week 6, the periods touched give 5 to
    // 8, which differs from the stored weeks and is reported.
    if (ACours.StatutCours == EnseignementNormal && Periodes(ACours) != ACours.DomainePotentiel)
      return "DomainePotentiel non conforme pour le cours normal numéro " +
             std::to_string(ANumeroArticle);
    // The comparison is an inclusion, not an order: it holds when no potential week falls outside
    // the school year.
    if (EstStatutDeSubstitution(ACours.StatutCours) && !(ACours.DomainePotentiel <= Annee()))
      return "DomainePotentiel non conforme pour le cours à la semaine numéro " +
             std::to_string(ANumeroArticle);
    return "";
  }
  // The normal course is widened to whole periods, while the substitution is narrowed by
  // intersection with the year. A course of another status is left as it is.
  void CorrigerArticle(TypeCours& AArticle) override {
    if (AArticle.StatutCours == EnseignementNormal)
      AArticle.DomainePotentiel = Periodes(AArticle);
    else if (EstStatutDeSubstitution(AArticle.StatutCours))
      AArticle.DomainePotentiel = AArticle.DomainePotentiel * Annee();
  }

 private:
  // The same query as DomaineAttendu, but without the fortnight: potential weeks do not depend on
  // which half of a fortnight the course uses.
  TypeDomaine Periodes(const TypeCours& ACours) {
    TypeDomaine periodes;
    if (auto* domaines = FBaseXi.Requetes<TRequetesDomaines>())
      domaines->DomaineDesPeriodesTouchees(ACours.DomainePotentiel, ACours.NumeroCalendrier,
                                           periodes);
    return periodes;
  }
  TypeDomaine Annee() {
    return ParametresDeBase<TParametresAnnee>(FBaseXi).GetDomaineAnneeScolaire();
  }
};

// An unplaced course must carry the one conventional place outside the grid, so that comparing
// places is enough to recognise it.
class TVerificateurNonPlaceDeCours final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurNonPlaceDeCours"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    // Children are left out because their place is counted from the start of the father and not on
    // the week grid.
    return ACours.StatutCours == EnseignementNormal && ACours.Parente != CoursFils &&
                   !ACours.EstPlace() && ACours.Place != NonPlace(FBaseXi)
               ? "Place <> NONPLACE pour état non placé"
               : "";
  }
  void CorrigerArticle(TypeCours& AArticle) override { AArticle.Place = NonPlace(FBaseXi); }
};

// Concerns placed normal courses other than children. The correction takes the course off the grid
// instead of guessing a period or weeks for it.
class TVerificateurPeriodeEtDomaineDeCoursPlace final
    : public TVerificationCoursModificationAvecNumero {
 public:
  using TVerificationCoursModificationAvecNumero::TVerificationCoursModificationAvecNumero;
  const char* NomClasse() const override { return "TVerificateurPeriodeEtDomaineDeCoursPlace"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) override {
    if (ACours.StatutCours != EnseignementNormal || ACours.Parente == CoursFils ||
        !ACours.EstPlace() ||
        ACours.DomainePotentiel <=
            ParametresDeBase<TParametresAnnee>(FBaseXi).GetDomaineAnneeScolaire())
      return "";
    // The period is examined before the weeks, so a course that fails on both is reported for its
    // period.
    if (ACours.Periode == SemaineQ)
      return "Cours PeriodeQ et placé " + std::to_string(ANumeroArticle);
    if (ACours.DomaineCours.EstVide())
      return "Cours placé avec domaine vide " + std::to_string(ANumeroArticle);
    return "";
  }
  bool CorrigerArticleNumero(TypeCours& AArticle, uint32_t ANumeroArticle) override {
    // The course number is needed here to reach the children, which are written during this call;
    // the course itself is handed back in AArticle.
    MettreNonPlace(FBaseXi, AArticle, ANumeroArticle);
    return true;
  }
};

// Identifiers that the course services hand out while courses are made:
// negative, and every one from -1 down to it held by a course.
bool IdentifiantProvisoire(TBaseXiMrv& ABase, uint32_t AIdentifiant) {
  // Seen as a signed number, an identifier of 0 or more is not provisional, which also avoids
  // reading the whole course table for it.
  if (static_cast<int32_t>(AIdentifiant) >= 0) return false;
  std::set<uint32_t> identifiants;
  auto& cours = CoursDe(ABase);
  for (uint32_t numero : cours.ListeNumeros())
    identifiants.insert(cours.Donnees(numero).IdentifiantCours);
  // Starts at -1 and walks down until a gap. With -1, -2 and -4 held by courses, -2 is
  // provisional, but -4 is not because -3 is missing. The set is finite, so a gap or the wanted
  // value ends the loop.
  for (uint32_t identifiant = 0xFFFFFFFFu;; --identifiant) {
    if (!identifiants.contains(identifiant)) return false;
    if (identifiant == AIdentifiant) return true;
  }
}

// Deletes the course through the base's course service, also locked and on
// closed weeks; false when no service is listed or it refused. An exception
// of the service reaches the caller.
bool SupprimerParService(TBaseXiMrv& ABase, uint32_t ACours) {
  const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&ABase);
  if (!service) return false;
  // On the whole year: a course the check removes keeps no past.
  TypeDateEffet standard;
  standard.InitAnnuel(true);
  // The two options let the deletion include locked courses and closed weeks, which would
  // otherwise be grounds for refusal.
  const TypeRefus refus = service->Supprimer(
      standard, ACours, {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
  // An empty refusal is not taken as proof: the row must also be gone from the table.
  return refus.Vide() && !CoursDe(ABase).ArticleExiste(ACours);
}

// A course with the class-council status must have its council row. One without it is deleted
// through the course service.
class TVerificateurConseilDeCours final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurConseilDeCours"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (CoursDe(FBaseXi).Donnees(ANumeroArticle).StatutCours != ConseilDeClasse) return;
    if (TableDeBase<TXiConseilDeClasse>(FBaseXi).ConseilDeCours(ANumeroArticle) == 0)
      AErreur = GenerationErreurStandard("ConseilDeClasse inexistant", ANumeroArticle);
  }
  // Three outcomes: a deletion is reported in AErreur, an exception puts its text there, and a
  // refusal or missing service leaves AErreur empty. FContinuer is lowered in the last two, so it
  // is the flag to read.
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    bool supprime = false;
    try {
      supprime = SupprimerParService(FBaseXi, ANumeroArticle);
      if (supprime)
        AErreur = GenerationErreurStandard(Formater("Suppression du cours %d", {ANumeroArticle}),
                                           ANumeroArticle);
    } catch (const Exception& e) {
      AErreur = GenerationErreurStandard(e.what(), ANumeroArticle);
    }
    if (!supprime) AOptions.FContinuer = false;
  }
};

// Makes the state of a course agree with its place: placed means inside the grid, unplaced means
// outside. For children the state is compared with the father's instead.
class TVerificateurCoursPlaceDansGrille final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurCoursPlaceDansGrille"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    if (cours.StatutCours != EnseignementNormal && !EstStatutDeSubstitution(cours.StatutCours))
      return;
    const std::string texte = Constat(cours);
    if (!texte.empty()) AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Only the first attempt repairs anything. If the row still fails afterwards, a further
    // attempt would repeat the same steps, so the run is stopped with an error.
    if (AOptions.FNombreCorrections != 1) {
      AErreur = GenerationErreurStandard("Echec à la correction", ANumeroArticle);
      AOptions.SetArret(true);
      return;
    }
    const bool repare = Reparer(ANumeroArticle);
    if (!repare)
      AErreur = GenerationErreurStandard("Réparation cours hors grille impossible", ANumeroArticle);
    AOptions.FContinuer = repare;
  }

 private:
  std::string Constat(const TypeCours& ACours) {
    const uint32_t horsGrille = NonPlace(FBaseXi);
    // With 100 places in the week, a placed course at 100 and an unplaced one at 40 are both
    // faults, whereas placed at 40 or unplaced at 100 passes.
    if (ACours.Parente != CoursFils) {
      if (ACours.EstPlace() && ACours.Place >= horsGrille) return "Début cours placé hors grille";
      if (!ACours.EstPlace() && ACours.Place < horsGrille)
        return "Cours non placé mais avec place dans la grille";
      return "";
    }
    // A child has its place inside the father, so a value at or beyond the end of the week cannot
    // be an offset.
    if (ACours.Place >= horsGrille) return "Cours fils en place NONPLACE";
    auto& cours = CoursDe(FBaseXi);
    // The father's existence is tested before its row is read; a missing father is not this
    // check's finding.
    if (cours.ArticleExiste(ACours.NumeroCoursPere) &&
        cours.Donnees(ACours.NumeroCoursPere).Etat != ACours.Etat)
      return "Cours fils : état différent de son père";
    return "";
  }
  // A normal course is unplaced, a substitute deleted; a historic course
  // cannot be mended.
  bool Reparer(uint32_t ACours) {
    // The status decides the remedy and is copied out first, because both remedies change the
    // course table.
    const TypeStatutCours statut = CoursDe(FBaseXi).Donnees(ACours).StatutCours;
    if (statut == EnseignementHistorique) return false;
    if (statut != EnseignementNormal) return SupprimerParService(FBaseXi, ACours);
    const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBaseXi);
    if (!service) return false;
    // The removal from the grid covers the full domain of weeks and is allowed on locked courses.
    // Success is an empty refusal.
    return service
        ->Deposer(TypeDateEffet{}, ACours, TypeDomaine::Plein(), {cAutoriserDeposeVerrouilles})
        .Vide();
  }
};

// A replacement, cancelled or supervised course only makes sense at a position, so an unplaced one
// is deleted.
class TVerificateurEtatDeCoursSubstitut final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurEtatDeCoursSubstitut"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    if (cours.StatutCours != EnseignementRemplacement && cours.StatutCours != EnseignementAnnule &&
        cours.StatutCours != EnseignementPermanence)
      return;
    // Courses still being created carry provisional identifiers and may be unplaced for the
    // moment; without this exemption they would be deleted halfway through.
    if (cours.EstPlace() || IdentifiantProvisoire(FBaseXi, cours.IdentifiantCours)) return;
    AErreur = GenerationErreurStandard("Cours substitut non placé", ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // A second attempt means that the deletion did not clear the finding, and the run stops.
    if (AOptions.FNombreCorrections != 1) {
      AErreur = GenerationErreurStandard("Echec à la correction", ANumeroArticle);
      AOptions.SetArret(true);
      return;
    }
    try {
      SupprimerParService(FBaseXi, ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenerationErreurStandard("Impossible de supprimer substitut non placé", ANumeroArticle);
    }
    // AErreur converts to true when set, so the run goes on only if no exception was caught above.
    AOptions.FContinuer = !AErreur;
  }
};

// A simple normal course with no resource link at all is deleted. Fathers and children are exempt,
// since their resources may be held by the other.
class TVerificateurCoursSansRessource final : public TVerificationCoursSuppression {
 public:
  using TVerificationCoursSuppression::TVerificationCoursSuppression;
  const char* NomClasse() const override { return "TVerificateurCoursSansRessource"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) override {
    // The parentage is taken from the relation rows and not from the Parente field: as the remedy
    // is a deletion, a stale field must not make a father or child look simple.
    if (ACours.StatutCours != EnseignementNormal ||
        ParenteParLiens(FBaseXi, ANumeroArticle).Parente != CoursSimple)
      return "";
    return TableDeBase<TXiRelationCoursRessource>(FBaseXi).NumerosDeCours(ANumeroArticle).empty()
               ? "Cours sans ressource"
               : "";
  }
};

// Shortens a normal course that runs past the end of its day, or a child that runs past its
// father. This keeps the start and changes the length.
class TVerificateurDepassementGrilleDeCours final
    : public TVerificationCoursModificationAvecNumero {
 public:
  using TVerificationCoursModificationAvecNumero::TVerificationCoursModificationAvecNumero;
  const char* NomClasse() const override { return "TVerificateurDepassementGrilleDeCours"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    if (ACours.StatutCours != EnseignementNormal) return "";
    // With 20 places a day, a course at place 55 starts at 15 within its day; a duration of 6
    // gives an end of 21, one place too far. For a child the offset is compared with the father's
    // duration instead.
    const uint32_t fin = ACours.Place % PlacesParJour(FBaseXi) + ACours.Duree;
    if (ACours.Parente == CoursFils)
      return fin > CoursDe(FBaseXi).Donnees(ACours.NumeroCoursPere).Duree
                 ? "Cours fils débordant de son père"
                 : "";
    return ACours.EstPlace() && fin > PlacesParJour(FBaseXi) ? "Cours débordant de la grille" : "";
  }
  bool CorrigerArticleNumero(TypeCours& AArticle, uint32_t ANumeroArticle) override {
    const uint32_t parJour = PlacesParJour(FBaseXi);
    if (AArticle.Parente != CoursFils) {
      // Cuts the course at the end of its day: from the 20 places and start 15 above, a duration
      // of 5 remains.
      AArticle.Duree = parJour - AArticle.Place % parJour;
      return true;
    }
    TypeCours pere = CoursDe(FBaseXi).Donnees(AArticle.NumeroCoursPere);
    // The child starts inside the father, so cutting is enough: with a father of 4 places and a
    // child at 2, the duration becomes 2. The test also keeps the unsigned subtraction from
    // wrapping round.
    if (AArticle.Place < pere.Duree) {
      AArticle.Duree = pere.Duree - AArticle.Place;
      return true;
    }
    // From here on the child starts at or after the father's end. When the father fills a day or
    // more, the correction gives up and returns false.
    if (pere.Duree >= parJour) return false;
    // The father's row is only read: unplacing a copy of it puts its other
    // children back, this one is rewritten by the correction.
    MettreNonPlace(FBaseXi, pere, AArticle.NumeroCoursPere);
    // No part of the child lies within the father, so no length can be derived; it gets the
    // shortest non-zero duration and is unplaced.
    AArticle.Duree = 1;
    MettreNonPlace(FBaseXi, AArticle, ANumeroArticle);
    return true;
  }
};

// Flag 0 of InfosCours is reserved for fathers. On a child or simple course it is simply removed,
// and the other flags are untouched.
class TVerificateurChampsDeCoursFilsOuSimple final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurChampsDeCoursFilsOuSimple"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    return ACours.Parente != CoursPere && ACours.InfosCours.Contient(0)
               ? "InfosCours (pour cours fils ou simple)"
               : "";
  }
  void CorrigerArticle(TypeCours& AArticle) override { AArticle.InfosCours.Exclure(0); }
};

// A father must have a real distribution mode and any other course must have none.
class TVerificateurModeRepartitionReelDeCours final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurModeRepartitionReelDeCours"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    const bool aucun = ACours.ModeRepartitionReel == TypeModeRepartition::Aucun;
    // Both sides equal means a fault: a father whose mode is Aucun, or a course that is not a
    // father and has another mode.
    return (ACours.Parente == CoursPere) == aucun ? "ModeRepartitionReel" : "";
  }
  // A father gets Personnalise and another course Aucun. Co-teaching is switched off in both
  // cases, so a repaired course must have it set again if it is wanted.
  void CorrigerArticle(TypeCours& AArticle) override {
    AArticle.ModeRepartitionReel = AArticle.Parente == CoursPere ? TypeModeRepartition::Personnalise
                                                                 : TypeModeRepartition::Aucun;
    AArticle.CoEnseignement = false;
  }
};

// Limits the duration of an unplaced normal course to one day. Placed courses are left out because
// their limit also depends on where they start.
class TVerificateurDureeDeCoursTropGrande final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurDureeDeCoursTropGrande"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    return ACours.StatutCours == EnseignementNormal && !ACours.EstPlace() &&
                   ACours.Duree > PlacesParJour(FBaseXi)
               ? "Duree > Places Par Jour"
               : "";
  }
  void CorrigerArticle(TypeCours& AArticle) override { AArticle.Duree = PlacesParJour(FBaseXi); }
};

// Like TVerificateurDepassementGrilleDeCours, this limits the end of a course to its day, but it
// also covers substitutions and measures from the place given by PlaceReelle.
class TVerificateurFinDeCoursHorsGrille final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurFinDeCoursHorsGrille"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) override {
    // Unplaced courses are excluded first: their place lies outside the grid and gives no usable
    // start.
    if (!ACours.EstPlace() ||
        !(ACours.StatutCours == EnseignementNormal || EstStatutDeSubstitution(ACours.StatutCours)))
      return "";
    // With 20 places a day, a start of 18 and a duration of 2 end exactly at 20 and pass; a
    // duration of 3 fails.
    return Debut(ACours) + ACours.Duree > PlacesParJour(FBaseXi)
               ? Formater("Fin du cours %d hors grille", {ANumeroArticle})
               : "";
  }
  // The start is a remainder, hence smaller than the day length, so the new duration is at least
  // 1.
  void CorrigerArticle(TypeCours& AArticle) override {
    AArticle.Duree = PlacesParJour(FBaseXi) - Debut(AArticle);
  }

 private:
  // Its real place within its day.
  uint32_t Debut(const TypeCours& ACours) {
    return CoursDe(FBaseXi).PlaceReelle(ACours) % PlacesParJour(FBaseXi);
  }
};

// The yellow lock is accepted on a placed course only. The correction drops the lock and leaves
// the position alone.
class TVerificateurVerrouJauneSurCoursPlace final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurVerrouJauneSurCoursPlace"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t) override {
    return !ACours.EstPlace() && ACours.VerrouJaune ? "Verrou jaune sur cours non placé" : "";
  }
  void CorrigerArticle(TypeCours& AArticle) override { AArticle.VerrouJaune = false; }
};

// A substitute stays only while the normal courses it stands for can be cancelled on the weeks of
// each link. One failing link is enough for the whole substitute to be deleted.
class TVerificateurCoursNormalDeCoursSubstitut final : public TVerificationCoursSuppression {
 public:
  using TVerificationCoursSuppression::TVerificationCoursSuppression;
  const char* NomClasse() const override { return "TVerificateurCoursNormalDeCoursSubstitut"; }

 protected:
  std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) override {
    if (ACours.StatutCours != EnseignementRemplacement &&
        ACours.StatutCours != EnseignementAnnule && ACours.StatutCours != EnseignementPermanence)
      return "";
    auto& substitutions = TableDeBase<TXiRelationCoursSubstitut>(FBaseXi);
    std::string texte;
    // With several failing links, the last one is named.
    for (uint32_t lien : substitutions.RelationsDeCoursSubstitut(ANumeroArticle)) {
      const TypeRelationCoursSubstitut& relation = substitutions.Donnees(lien);
      if (!CoursAnnulable(FBaseXi, relation.NumeroCoursNormal, relation.Domaine))
        texte = Formater("Cours normal %d de substitut %d: pas annulable sur le domaine substitué",
                         {relation.NumeroCoursNormal, ANumeroArticle});
    }
    return texte;
  }
};

// A course with one teacher keeps a precise group name only when the
// national-database services give it.
class TVerificateurPrecisionDeGroupeUnSeulProfesseur final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurPrecisionDeGroupeUnSeulProfesseur";
  }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Forgets the link of the previously tested course, so that 0 is left when this one passes
    // before a link is chosen.
    FNumeroRelation = 0;
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    // A child is left out because its teacher links are judged with the father.
    if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) return;
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    const std::vector<uint32_t> professeurs =
        relations.NumerosDeCoursEtGenre(cours.NumeroCoursPere, Professeur);
    // With no teacher there is no name to examine, and with several a group name may be needed to
    // tell them apart.
    if (professeurs.size() != 1) return;
    const std::string& nom = relations.Donnees(professeurs.front()).NomGroupe;
    if (nom.empty()) return;
    // Kept for Corriger, which clears the name on this link without searching again.
    FNumeroRelation = professeurs.front();
    auto* gep = FBaseXi.Requetes<TRequetesServiceGEP>();
    // The name is accepted only if it equals the one given by the GEP queries; when those are
    // unavailable, any non-empty name is reported.
    if (!gep || nom != gep->NomGroupeGEPDeCours(ANumeroArticle))
      AErreur = GenerationErreurStandard(
          "Cours à un seul prof non fils avec une précision de Groupe non issue des services GEP",
          ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The first attempt clears the name. If the finding comes back, the course itself is deleted
    // and the run stopped.
    if (AOptions.FNombreCorrections != 1) {
      AErreur = SuppressionArticle(ANumeroArticle);
      AOptions.SetArret(true);
      return;
    }
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    try {
      // The link is copied, altered and written through Modifier, so that the table sees the
      // change instead of having its row edited in place.
      TypeRelationCoursRessource relation = relations.Donnees(FNumeroRelation);
      relation.NomGroupe.clear();
      relations.Modifier(FNumeroRelation, relation);
    } catch (const Exception&) {
      AErreur = GenerationErreurStandard("Réparation cours pour vider NomGroupe impossible",
                                         ANumeroArticle);
    }
    AOptions.FContinuer = !AErreur;
  }

 private:
  // Link to the single teacher found by the last Tester call, or 0.
  uint32_t FNumeroRelation = 0;
};

// The links of a father to one of its room groups, and the most its children
// use at one place of the father and one fortnight.
struct TypeOccurences {
  // Both counts start at 0, so a group that no child uses needs nothing from the father and
  // passes.
  int32_t Pere = 0;
  int32_t MaxFils = 0;
};

// A father must hold each of its room groups as many times as its children use it at once;
// the correction copies the father's first link to the group for each one missing.
class TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere";
  }

  // The options are not used, and taking them by pointer lets
  // CousPereManqueOccurrencesGroupeSalles pass null. The overriding form below only forwards to
  // this one.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle*, TRef<IErreur>& AErreur) {
    // Corriger works from this map, so it must describe the present course alone.
    FOccurencesGroupes.clear();
    AErreur.Reset();
    try {
      Compter(ANumeroArticle);
      auto& salles = TableDeBase<TXiSalle>(FBaseXi);
      for (const auto& [groupe, compte] : FOccurencesGroupes) {
        if (compte.Pere >= compte.MaxFils) continue;
        // An empty mother error is made at the first shortage and each short group is attached to
        // it, so a single AErreur can name several groups.
        if (!AErreur) AErreur = Creer<TErreur>(std::string());
        Creer<TErreur>(Formater("Le cours père %d ne contient pas suffisament d'occurence du "
                                "groupe de salle %s",
                                {ANumeroArticle, salles.NomSalle(groupe)}))
            ->AttacherA(AErreur, "");
      }
    } catch (const Exception&) {
      AErreur = Creer<TErreur>("Erreur pathologique. A voir !!");
    }
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
              TRef<IErreur>& AErreur) override {
    Tester(ANumeroArticle, &AOptions, AErreur);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Copies are added on the first attempt only; repeating it with the same counts would add the
    // links a second time.
    if (AOptions.FNombreCorrections != 1) {
      AOptions.SetArret(true);
      AErreur = Creer<TErreur>(Formater(
          "Echec de la correction du nombre d'occurences du groupe de salle du cours père %d.",
          {ANumeroArticle}));
      return;
    }
    const TRef<IServiceCorrectionCoursDirect> service =
        ServiceDeBase<IServiceCorrectionCoursDirect>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceCorrectionCoursDirect");
      return;
    }
    try {
      auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
      auto& salles = TableDeBase<TXiSalle>(FBaseXi);
      for (const auto& [groupe, compte] : FOccurencesGroupes) {
        // The links of the father to this group; the first one serves as the model for the copies,
        // so weeks and other fields are inherited from it.
        const std::vector<uint32_t> liens =
            relations.NumerosDeCoursEtRessource(ANumeroArticle, Salle, groupe);
        if (!liens.empty())
          for (int32_t copie = compte.Pere; copie < compte.MaxFils; ++copie) {
            // With 1 link on the father and 3 needed at once, the loop runs for 1 and 2 and
            // creates two copies. When the father already has enough, it does not run.
            TypeRelationCoursRessource relation = relations.Donnees(liens.front());
            service->DoCreerRelationCoursRessource_Corr(relation);
          }
        AErreur = Creer<TErreur>(
            Formater("Ajout des occurences manquantes du groupe de salle %s au cours père %d.",
                     {salles.NomSalle(groupe), ANumeroArticle}));
      }
      AOptions.FContinuer = true;
    } catch (const Exception&) {
      AOptions.SetArret(true);
      AErreur = Creer<TErreur>(
          Formater("Erreur imprévue à la correction "
                   "TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere du cours %d.",
                   {ANumeroArticle}));
    }
  }

 private:
  // Fills the map in two steps: the father's own links to multiple rooms, then the peak use by the
  // children. A group that only children hold gets no entry, since the second step goes through
  // the existing ones.
  void Compter(uint32_t ACours) {
    auto& cours = CoursDe(FBaseXi);
    const TypeCours pere = cours.Donnees(ACours);
    if (pere.Parente != CoursPere || pere.StatutCours != EnseignementNormal) return;
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    auto& salles = TableDeBase<TXiSalle>(FBaseXi);
    for (uint32_t relation : relations.NumerosDeCoursEtGenre(ACours, Salle)) {
      const uint32_t salle = relations.Donnees(relation).NumeroRessource;
      // The map creates a zeroed entry on first access, so the first link to a group counts as 1.
      if (salles.EstSalleMultiple(salle)) ++FOccurencesGroupes[salle].Pere;
    }
    const std::vector<uint32_t> fils = cours.NumerosCoursFils(ACours);
    for (auto& [groupe, compte] : FOccurencesGroupes) {
      // One counter per place of the father for each fortnight. With 4 places, a child on week A
      // at places 0 and 1 and a child on both weeks at 1 to 3, one link each, A holds 1, 2, 1, 1
      // and B holds 0, 1, 1, 1: two occurrences are needed.
      std::vector<int32_t> semainesA(pere.Duree, 0);
      std::vector<int32_t> semainesB(pere.Duree, 0);
      for (uint32_t enfant : fils) {
        const TypeCours ligne = cours.Donnees(enfant);
        const auto liens =
            static_cast<int32_t>(relations.NumerosDeCoursEtRessource(enfant, Salle, groupe).size());
        // A child running past its father is another check's fault: the places
        // beyond the father are not counted.
        for (uint32_t place = ligne.Place; place < ligne.Place + ligne.Duree && place < pere.Duree;
             ++place) {
          // Testing against the opposite week makes a child on SemaineAB or SemaineQ count in both
          // fortnights.
          if (ligne.Periode != SemaineB) semainesA[place] += liens;
          if (ligne.Periode != SemaineA) semainesB[place] += liens;
        }
      }
      // The two fortnights are compared and not added, because their courses do not take place in
      // the same week.
      for (int32_t valeur : semainesA) compte.MaxFils = std::max(compte.MaxFils, valeur);
      for (int32_t valeur : semainesB) compte.MaxFils = std::max(compte.MaxFils, valeur);
    }
  }

  // Room group number to its counts, from the last Tester call.
  std::map<uint32_t, TypeOccurences> FOccurencesGroupes;
};

// A co-teaching course must stay one that co-teaching allows: a normal or
// historic simple course whose modality, teachers and distribution allow it.
class TVerificateurCoenseignementDeCours final : public TVerificationCoursModification {
 public:
  using TVerificationCoursModification::TVerificationCoursModification;
  const char* NomClasse() const override { return "TVerificateurCoenseignementDeCours"; }

 protected:
  // A course without the flag passes at once; the rules are only a condition for keeping it.
  std::string Constat(const TypeCours& ACours, uint32_t ANumeroArticle) override {
    if (!ACours.CoEnseignement) return "";
    return Possible(ACours, ANumeroArticle) ? "" : "CoEnseignement";
  }
  // Only the flag is dropped. The teachers, subject and position stay.
  void CorrigerArticle(TypeCours& AArticle) override { AArticle.CoEnseignement = false; }

 private:
  bool Possible(const TypeCours& ACours, uint32_t ANumeroArticle) {
    if (ACours.StatutCours != EnseignementNormal && ACours.StatutCours != EnseignementHistorique)
      return false;
    if (ACours.Parente != CoursSimple) return false;
    auto* requetes = FBaseXi.Requetes<TRequetesCoursDeRessource>();
    // Without the queries the rule cannot be judged, and the course keeps its flag.
    if (!requetes) return true;
    bool avecMatieres = false;
    // The call also sets avecMatieres, which decides whether the subjects of the teachers have to
    // be compared below.
    if (!requetes->PeutEtreCoEnseignement(ANumeroArticle, ACours, avecMatieres, false))
      return false;
    // A teacher's own subject may only be the course's or the empty one.
    if (!avecMatieres) return true;
    // The initial subject of a new course is what counts as the empty one here.
    const uint32_t vide = CoursInitial(FBaseXi).NumeroMatiere;
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    for (uint32_t relation : relations.NumerosDeCoursEtGenre(ANumeroArticle, Professeur)) {
      const uint32_t matiere = relations.Donnees(relation).NumeroMatiere;
      // For a course of subject 5 with empty subject 1, teachers with 0, 1 or 5 are accepted and a
      // teacher with 8 ends the co-teaching.
      if (matiere != 0 && matiere != vide && matiere != ACours.NumeroMatiere) return false;
    }
    return true;
  }
};

// A normal child holds a teacher, class, part or room its father lacks: the
// father takes it (or the child gives it up when the father holds a related
// resource), unplaced first when the child is placed; a second correction
// deletes the child.
class TVerificateurRessourcesDeCoursFils final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurRessourcesDeCoursFils"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // The list is rebuilt for each child, since Corriger takes it as it stands.
    FManquantes.clear();
    const TypeCours& fils = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    if (fils.StatutCours != EnseignementNormal || fils.Parente != CoursFils) return;
    if (!CoursDe(FBaseXi).ArticleExiste(fils.NumeroCoursPere)) return;
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    const TypeDomaine annee = Annee();
    for (uint32_t relation : relations.NumerosDeCours(ANumeroArticle)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // Groups are not examined, and a link that meets none of the weeks 1 to 52 does not count as
      // held.
      if (lien.GenreRessource == Groupe || (lien.DomaineRelation * annee).EstVide()) continue;
      const std::pair<TypeGenreRessource, uint32_t> ressource{lien.GenreRessource,
                                                              lien.NumeroRessource};
      // The same resource may be linked several times on different weeks; it is listed once, so
      // the correction does not add it twice.
      if (std::find(FManquantes.begin(), FManquantes.end(), ressource) != FManquantes.end())
        continue;
      if (PereA(fils.NumeroCoursPere, lien.GenreRessource, lien.NumeroRessource)) continue;
      // A part of a class also counts as held when the father has the whole class.
      if (lien.GenreRessource == PartieDivision) {
        const auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
        if (parties.ArticleExiste(lien.NumeroRessource) &&
            PereA(fils.NumeroCoursPere, Classe, parties.Donnees(lien.NumeroRessource).NumeroClasse))
          continue;
      }
      FManquantes.push_back(ressource);
    }
    if (!FManquantes.empty())
      AErreur =
          GenerationErreurStandard("Cours fils avec ressources pas dans le père", ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (AOptions.FNombreCorrections != 1) {
      AOptions.SetArret(true);
      AErreur = SuppressionArticle(ANumeroArticle);
      return;
    }
    AOptions.FContinuer = true;
    const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceCours");
      return;
    }
    // Copied because the service calls below change courses; the loop goes on reading the father
    // number and the state the child had at the start.
    const TypeCours fils = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    const uint32_t pere = fils.NumeroCoursPere;
    std::vector<std::pair<TypeGenreRessource, uint32_t>> manquantes = FManquantes;
    // Orders by kind and then by number, so the result does not depend on the order of the links.
    std::sort(manquantes.begin(), manquantes.end());
    bool reussi = true;
    for (const auto& [genre, numero] : manquantes) {
      // A placed child means the father has to leave the grid before its resources change. If that
      // is refused, the correction ends without touching this resource.
      if (fils.EstPlace() &&
          !service
               ->Deposer(TypeDateEffet{}, pere, Annee(),
                         TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cExtraireCoursDepose})
               .Vide()) {
        reussi = false;
        break;
      }
      // The two numbers after the kind are the resource taken away and the one put in its place, 0
      // being none. The first form removes it from the child, the second adds it to the father.
      const TypeRefus refus =
          PereAUneRessourceLiee(pere, genre, numero)
              ? service->ModifierRessources(TypeDateEffet{}, ANumeroArticle, genre, numero, 0,
                                            Annee(), {})
              : service->ModifierRessources(TypeDateEffet{}, pere, genre, 0, numero, Annee(), {});
      // The first refusal ends the loop; resources handled before it keep their change, and the
      // error is raised afterwards.
      if (!refus.Vide()) {
        reussi = false;
        break;
      }
    }
    if (!reussi)
      AErreur = Creer<TErreur>("Erreur à la correction TVerificateurRessourcesDeCoursFils");
  }

 private:
  // Weeks 1 to 52, bounds included, used both to judge the links and to apply the changes.
  static TypeDomaine Annee() {
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    return annee;
  }
  // The query gives the normal courses that hold the resource, and the father is looked for among
  // them. Without that query, its own links are read, leaving out those with no week in the year.
  bool PereA(uint32_t APere, TypeGenreRessource AGenre, uint32_t ANumero) {
    if (auto* requetes = FBaseXi.Requetes<TRequetesCoursDeRessource>())
      return requetes
          ->CoursDeRessource(TypeDateEffet{}, AGenre, ANumero, Annee(), {EnseignementNormal}, {},
                             false, false)
          .Contains(APere);
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    for (uint32_t relation : relations.NumerosDeCoursEtRessource(APere, AGenre, ANumero))
      if (!(relations.Donnees(relation).DomaineRelation * Annee()).EstVide()) return true;
    return false;
  }
  // For a part its class, for a class its parts.
  bool PereAUneRessourceLiee(uint32_t APere, TypeGenreRessource AGenre, uint32_t ANumero) {
    // Taking a class when one of its parts is already there, or the reverse, would put the same
    // pupils in the father twice; this is what makes Corriger remove the resource from the child.
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
    if (AGenre == PartieDivision)
      return parties.ArticleExiste(ANumero) &&
             PereA(APere, Classe, parties.Donnees(ANumero).NumeroClasse);
    if (AGenre == Classe)
      for (uint32_t partie : parties.NumerosPartiesDeClasse(ANumero))
        if (PereA(APere, PartieDivision, partie)) return true;
    return false;
  }

  // Kind and number of the resources the father lacks, in link order, without repeats.
  std::vector<std::pair<TypeGenreRessource, uint32_t>> FManquantes;
};

// Two children of one father may share an identifier only as the two halves
// of a fortnight taught by the same teachers.
class TVerificateurIdentifiantCoursFils final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurIdentifiantCoursFils"; }

  // Looks at courses with the same identifier and calendar and keeps only other children of the
  // same father. The first one that breaks the rule is named and ends the search.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& cours = CoursDe(FBaseXi);
    const TypeCours fils = cours.Donnees(ANumeroArticle);
    // 0 is no identifier: the one this check's correction gives.
    if (fils.Parente != CoursFils || fils.IdentifiantCours == 0) return;
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    // Taken over the full domain of weeks, so that the comparison with a brother does not depend
    // on which weeks each teacher is present.
    const TypeEnsembleCardinal professeurs =
        relations.RessourcesDeCoursDeGenre(ANumeroArticle, Professeur, TypeDomaine::Plein());
    for (uint32_t frere :
         cours.NumerosCoursDIdentifiant(fils.IdentifiantCours, fils.NumeroCalendrier)) {
      // The search also finds the course itself, which must not count as its own brother.
      if (frere == ANumeroArticle || !cours.ArticleExiste(frere)) continue;
      const TypeCours autre = cours.Donnees(frere);
      if (autre.Parente != CoursFils || autre.NumeroCoursPere != fils.NumeroCoursPere) continue;
      // One child must be on A and the other on B, in either order. Two on A, or one on SemaineAB,
      // do not form such a pair.
      const bool quinzaines = (fils.Periode == SemaineA && autre.Periode == SemaineB) ||
                              (fils.Periode == SemaineB && autre.Periode == SemaineA);
      if (quinzaines && relations.RessourcesDeCoursDeGenre(frere, Professeur,
                                                           TypeDomaine::Plein()) == professeurs)
        continue;
      AErreur = GenerationErreurStandard(
          "Frère de même identifiant (" + std::to_string(frere) + ")", ANumeroArticle);
      return;
    }
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // A local helper built on the three tables it works with, so this correction does not depend
    // on a registered service.
    TServicesCoursLocaux services(&CoursDe(FBaseXi), &TableDeBase<TXiAnnulationCours>(FBaseXi),
                                  &TableDeBase<TXiRelationCoursRessource>(FBaseXi));
    try {
      TypeCours fils = CoursDe(FBaseXi).Donnees(ANumeroArticle);
      // Zero ends the conflict for this child, as Tester passes it at once; the brother keeps the
      // identifier.
      fils.IdentifiantCours = 0;
      services.DoModifierCours_Corr(ANumeroArticle, fils);
    } catch (const Exception&) {
      AErreur = GenerationErreurStandard("Erreur à la correction TVerificateurIdentifiantCoursFils",
                                         ANumeroArticle);
    }
    // Set whether or not the change succeeded, so this correction is not followed by another
    // attempt.
    AOptions.FContinuer = false;
    AOptions.SetArret(true);
  }
};

// Reports the subjects a course teaches a class (or one of its parts) that the
// class's subject list lacks; the general parameters mend it.
class TVerificateurRelationClasseMatiereManquante final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurRelationClasseMatiereManquante"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeCours& cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    // A course still being created may not yet have its class-subject relation and is left alone.
    if (cours.StatutCours != EnseignementNormal ||
        IdentifiantProvisoire(FBaseXi, cours.IdentifiantCours))
      return;
    auto* requetes = FBaseXi.Requetes<TRequetesCoursDeRessource>();
    if (!requetes) return;
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
    auto& classesMatieres = TableDeBase<TXiRelationClasseMatiere>(FBaseXi);
    // The empty subject never needs a relation with a class.
    const uint32_t vide = CoursInitial(FBaseXi).NumeroMatiere;
    const TypeDomaine annee = TypeDomaine::Plein();
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, PartieDivision}) {
      for (uint32_t ressource : relations.RessourcesDeCoursDeGenre(ANumeroArticle, genre, annee)) {
        // Relations exist for classes only, so a part is replaced by its class before the search.
        const uint32_t classe =
            genre == PartieDivision ? parties.NumeroClasse(ressource) : ressource;
        std::vector<uint32_t> matieres;
        requetes->MatieresDeCoursPourRessource(TypeDateEffet{}, ANumeroArticle, matieres, annee,
                                               true, ressource, genre);
        // One set per resource: a subject returned twice for the same class is reported once.
        std::set<uint32_t> vues;
        for (uint32_t matiere : matieres) {
          if (matiere == vide || !vues.insert(matiere).second) continue;
          if (classesMatieres.ChercherRelation(classe, matiere) != 0) continue;
          // The mother error is created at the first missing relation; the pairs of class and
          // subject are then attached to it one by one.
          if (!AErreur)
            AErreur = GenerationErreurStandard(
                Formater("** Manque Relation Classe Matiere Cours %d **. Manque appel à "
                         "<TCachePoidsCours>.InvaliderCours. Pour corriger ouvrir parametres "
                         "généraux!!",
                         {ANumeroArticle}),
                ANumeroArticle);
          Creer<TErreur>(Formater(" Classe %d Matiere %d !!", {classe, matiere}))
              ->AttacherA(AErreur, "");
        }
      }
    }
  }
};

// Precise group names repeated among the links of a course. The names are
// cleared on the link rows themselves: the link service is not reachable
// here. A father whose children overlap is turned into simple courses by the
// course service, unplaced first when it refuses; what it still refuses is
// left to the user.
class TVerificateurNomDeGroupePreciseDeCours final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurNomDeGroupePreciseDeCours"; }

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FRelationsDupliquees.clear();
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    // Groups the links by name, leaving out empty names, which may be shared freely. With links 10
    // and 11 named "G1" and link 12 named "G2", only 10 and 11 are kept for correction.
    std::map<std::string, std::vector<uint32_t>> parNom;
    for (uint32_t relation : relations.NumerosDeCours(ANumeroArticle)) {
      const std::string& nom = relations.Donnees(relation).NomGroupe;
      if (!nom.empty()) parNom[nom].push_back(relation);
    }
    std::string message;
    for (const auto& [nom, numeros] : parNom) {
      if (numeros.size() < 2) continue;
      FRelationsDupliquees.insert(numeros.begin(), numeros.end());
      message += " \"" + nom + "\"";
    }
    if (!message.empty())
      AErreur = GenerationErreurStandard("Duplication de nom(s) de groupe précisé :" + message,
                                         ANumeroArticle);
  }

  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Both are set before any work, so they also hold if a write below throws.
    AOptions.FContinuer = false;
    AOptions.SetArret(true);
    auto& relations = TableDeBase<TXiRelationCoursRessource>(FBaseXi);
    TServicesCoursLocaux services(&CoursDe(FBaseXi), &TableDeBase<TXiAnnulationCours>(FBaseXi),
                                  &relations);
    for (uint32_t relation : FRelationsDupliquees) {
      // The name is cleared on all the links that shared it and not only on the extra ones, as
      // nothing tells which should keep it.
      TypeRelationCoursRessource contenu = relations.Donnees(relation);
      contenu.NomGroupe.clear();
      services.DoModifierRelationCoursRessource_Corr(relation, contenu);
    }
    // The names are cleared by now. Only a father with overlapping children goes on to the
    // conversion, and AErreur is set only if that fails, so a complete repair leaves it empty.
    const TypeCours cours = CoursDe(FBaseXi).Donnees(ANumeroArticle);
    if (cours.Parente == CoursPere && FilsSuperposes(ANumeroArticle, cours.Duree) &&
        !EnCoursSimples(ANumeroArticle))
      AErreur = Creer<TErreur>(
          Formater("Suppression du mode de répartition impossible pour le cours numéro %d",
                   {ANumeroArticle}));
  }

 private:
  // The father's children become simple courses where they stand; when the
  // service refuses, a placed father is unplaced (and taken out of its
  // fortnight) and asked for once more.
  bool EnCoursSimples(uint32_t APere) {
    const TRef<IServiceCours> service = ServiceDeBase<IServiceCours>(&FBaseXi);
    if (!service) return false;
    // True when the service raises no refusal. It is a lambda because the same request is made
    // before and after the father is unplaced.
    auto convertir = [&] {
      return service->CoursPeresEnSimples(TypeDateEffet{}, APere, false, TypeDomaine::Plein())
          .Vide();
    };
    if (convertir()) return true;
    TypeCours cours = CoursDe(FBaseXi).Donnees(APere);
    // For an unplaced father there is no obstacle left to remove, and the same request would be
    // refused again.
    if (!cours.EstPlace()) return false;
    service->Deposer(TypeDateEffet{}, APere, cours.DomainePotentiel, {cAutoriserDeposeVerrouilles});
    // Read again because the removal changed the row; writing back the earlier copy would restore
    // the old position.
    cours = CoursDe(FBaseXi).Donnees(APere);
    if (cours.Periode == SemaineA || cours.Periode == SemaineB) {
      const TRef<IServiceCorrectionCoursDirect> correction =
          ServiceDeBase<IServiceCorrectionCoursDirect>(&FBaseXi);
      // Without this service the fortnight stays as it is and the conversion is tried all the
      // same.
      if (correction) {
        cours.Periode = SemaineQ;
        correction->DoModifierCours_Corr(APere, cours);
      }
    }
    return convertir();
  }

  // Two children on one place of the father in a common fortnight, in the
  // order of the course table.
  bool FilsSuperposes(uint32_t APere, uint32_t ADuree) {
    // One mark per place of the father and per fortnight. A child on A and another on B may share
    // place 0, but one on SemaineAB collides with either.
    std::vector<bool> occupeA(ADuree, false);
    std::vector<bool> occupeB(ADuree, false);
    auto& cours = CoursDe(FBaseXi);
    auto& liens = TableDeBase<TXiRelationCours>(FBaseXi);
    // A set gives ascending course numbers and drops a child that is linked twice, which would
    // otherwise collide with itself.
    std::set<uint32_t> enfants;
    for (uint32_t lien : liens.RelationsDePere(APere)) {
      const uint32_t fils = liens.Donnees(lien).NumeroCoursFils;
      if (cours.ArticleExiste(fils)) enfants.insert(fils);
    }
    for (uint32_t numero : enfants) {
      const TypeCours fils = cours.Donnees(numero);
      // An unplaced child has a place beyond the father; this guard keeps it from indexing outside
      // the vectors.
      if (fils.Place >= ADuree) continue;
      const bool a = fils.Periode == SemaineAB || fils.Periode == SemaineA;
      const bool b = fils.Periode == SemaineAB || fils.Periode == SemaineB;
      // Compared before marking, since a child would otherwise meet its own mark. The marks are
      // set at the starting place of the child.
      if ((a && occupeA[fils.Place]) || (b && occupeB[fils.Place])) return true;
      if (a) occupeA[fils.Place] = true;
      if (b) occupeB[fils.Place] = true;
    }
    return false;
  }

  // Links whose name is shared, found by the last Tester call and cleared by Corriger.
  std::set<uint32_t> FRelationsDupliquees;
};

// Weeks in both fortnights: the correction keeps them in the first one, unless
// courses would lose their place, which is left to the user.
class TVerificateurDomaineFrequence final : public TVerificationTable {
 public:
  // The base is held by reference, so it must outlive the check.
  explicit TVerificateurDomaineFrequence(TBaseXiMrv& ABase) : FBaseXi(ABase) {}
  const char* NomClasse() const override { return "TVerificateurDomaineFrequence"; }

  void Tester(TOptionsVerificationArticle&, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    // The product gives the weeks common to both fortnights. They stay in the field because
    // Corriger removes exactly these.
    FDomaineCommun = annee.GetDomaineFrequence(QZ1) * annee.GetDomaineFrequence(QZ2);
    if (!FDomaineCommun.EstVide())
      AErreur = Creer<TErreur>(Formater("Erreur domaine fréquences : %s est à la fois Qz1 et Qz2",
                                        {FDomaineCommun.ToString()}));
  }

  void Corriger(TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.FContinuer = false;
    // Nothing was found in common, so no transaction is opened.
    if (FDomaineCommun.EstVide()) return;
    const TRef<IServiceGestionFrequences> service =
        ServiceDeBase<IServiceGestionFrequences>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceGestionFrequences");
      return;
    }
    // Opened before the weeks change, because only the service call itself reveals whether courses
    // lose their place, and by then the change must still be reversible.
    TRef<ITransactionBase> transaction;
    FBaseXi.CreerTransaction(false, transaction);
    try {
      TypeDomainesFrequences frequences =
          ParametresDeBase<TParametresAnnee>(FBaseXi).GetDomainesFrequences();
      // With QZ1 on weeks 1, 3 and 5 and QZ2 on 2, 3 and 4, week 3 is common: QZ2 keeps 2 and 4,
      // and QZ1 is not altered.
      frequences[QZ2] = frequences[QZ2] - FDomaineCommun;
      bool deposes = false;
      service->AffecterDomainesFrequences(frequences, true, deposes);
      // The service reports displaced courses through this flag. The rollback then restores both
      // the weeks and the courses, and the message asks for a manual correction.
      if (deposes) {
        if (transaction) transaction->Rollback();
        AErreur = Creer<TErreur>("La correction dépositionne des cours. Faire celle-ci à la main");
        return;
      }
      if (transaction) transaction->Commit();
    } catch (...) {
      // Catches any type of exception so that the transaction is not left open, then passes the
      // same exception on.
      if (transaction) transaction->Rollback();
      throw;
    }
    AErreur =
        Creer<TErreur>(Formater("Correction domaine fréquences : %s est passé en Qz1 uniquement",
                                {FDomaineCommun.ToString()}));
  }

 private:
  TBaseXiMrv& FBaseXi;
  // Weeks in both fortnights at the last Tester call; the closing message also quotes them.
  TypeDomaine FDomaineCommun;
};

// Builds the single check C and hands its ownership to CorrigerUnitaire, which is what the static
// entries below have in common.
template <class C>
void CorrigerCoursAvec(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(ABase, std::make_unique<C>(ABase),
                                                              AErreurMere);
}

}  // namespace

TVerificateurCours_Base::TVerificateurCours_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiCours>(ABase)) {}

// A broken father reference deletes the course, while other broken references get a default: 0, or
// the value of the initial row where a course needs one.
void TVerificateurCours_Base::AjouterVerificateurs() {
  const TypeCours initial = CoursInitial(FBaseXi);
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroCoursPere"));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroLibelle", 0));
  DeclarerCorrecteurReference(
      Creer<TCorrecteurModification>("NumeroMatiere", initial.NumeroMatiere));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroSite", 0));
  DeclarerCorrecteurReference(
      Creer<TCorrecteurModification>("NumeroPonderation", initial.NumeroPonderation));
  // Read when the correctors are declared, so the alternation table must already be filled.
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
      "NumeroAlternance", TableDeBase<TXiAlternance>(FBaseXi).AlternancePredefinie(OCA_Vide)));
  DeclarerCorrecteurReference(
      Creer<TCorrecteurModification>("NumeroModalite", initial.NumeroModalite));
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroCalendrier", 0));
}

// Defined in this source file, so it can be instantiated only here, where the check classes are
// visible.
template <class C>
void TVerificateurCours::Ajouter() {
  AjouterVerificationArticle(std::make_unique<C>(FBaseXi));
}

// The base list is not called from here: NumeroLibelle alone gets a reference corrector, and the
// other references of a course are left to the row checks.
void TVerificateurCours::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurModification>("NumeroLibelle", 0));
  // In the order they run; the checks of the course rules that need services
  // this program does not hold yet are left out.
  Ajouter<TVerificateurReferencementCorrigeableDeCours>();
  // Ahead of the checks on children and fathers, since they trust Parente and NumeroCoursPere.
  Ajouter<TVerificateurParenteEtCoursPereDeCours>();
  Ajouter<TVerificateurDureeNulleDeCours>();
  Ajouter<TVerificateurNumeroCalendrierDeCours>();
  Ajouter<TVerificateurEtatDeCoursFils>();
  Ajouter<TVerificateurCoursPereSansFils>();
  Ajouter<TVerificateurRessourcesDeCoursFils>();
  // Must stay ahead of the next check, which derives the actual weeks from the potential ones; in
  // the reverse order they would be computed from weeks that are then changed.
  Ajouter<TVerificateurDomainePotentielDeCours>();
  Ajouter<TVerificateurDomaineCoursDeCours>();
  Ajouter<TVerificateurNonPlaceDeCours>();
  Ajouter<TVerificateurPeriodeEtDomaineDeCoursPlace>();
  Ajouter<TVerificateurCoursSansRessource>();
  Ajouter<TVerificateurConseilDeCours>();
  Ajouter<TVerificateurDepassementGrilleDeCours>();
  Ajouter<TVerificateurChampsDeCoursFilsOuSimple>();
  Ajouter<TVerificateurCoenseignementDeCours>();
  Ajouter<TVerificateurModeRepartitionReelDeCours>();
  Ajouter<TVerificateurNomDeGroupePreciseDeCours>();
  Ajouter<TVerificateurCoursPlaceDansGrille>();
  Ajouter<TVerificateurCoursNormalDeCoursSubstitut>();
  Ajouter<TVerificateurEtatDeCoursSubstitut>();
  Ajouter<TVerificateurIdentifiantCoursFils>();
  Ajouter<TVerificateurDureeDeCoursTropGrande>();
  Ajouter<TVerificateurFinDeCoursHorsGrille>();
  Ajouter<TVerificateurVerrouJauneSurCoursPlace>();
  Ajouter<TVerificateurChoixSemaineNonVideDeCours>();
  Ajouter<TVerificateurRelationClasseMatiereManquante>();
  Ajouter<TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere>();
  // The last two are registered for the table as a whole: their Tester receives no course number.
  AjouterVerificationTable(std::make_unique<TVerificateurDomaineFrequence>(FBaseXi));
  AjouterVerificationTable(std::make_unique<TVerificateurSuperpositionCours>(FBaseXi, false));
}

// Runs the overlap check by itself, built with true where the full list passes false.
void TVerificateurCours::VerifierSuperpositionCours(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
      ABase, std::make_unique<TVerificateurSuperpositionCours>(ABase, true), AErreurMere);
}

void TVerificateurCours::VerifierChoixSemaineNonVide(TBaseXiMrv& ABase,
                                                     TRef<IErreur>& AErreurMere) {
  CorrigerCoursAvec<TVerificateurChoixSemaineNonVideDeCours>(ABase, AErreurMere);
}

void TVerificateurCours::VerifierDomainesCoursHorsPotentiel(TBaseXiMrv& ABase,
                                                            TRef<IErreur>& AErreurMere) {
  CorrigerCoursAvec<TVerificateurDomaineCoursDeCours>(ABase, AErreurMere);
}

void TVerificateurCours::VerifierPrecisionDeGroupeSiUnSeulProfesseur(TBaseXiMrv& ABase,
                                                                     TRef<IErreur>& AErreurMere) {
  // This check is not registered in AjouterVerificateurs, so a full verification does not run it;
  // it is reached through this entry.
  CorrigerCoursAvec<TVerificateurPrecisionDeGroupeUnSeulProfesseur>(ABase, AErreurMere);
}

// Answers a question without correcting anything. An exception while counting also gives true,
// because Tester turns it into an error.
bool TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(TBaseXiMrv& ABase, uint32_t ACours) {
  TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere verification(ABase);
  // The check is used here outside a table verifier, so it has to be given its table by hand
  // before Tester is called.
  verification.Init(&CoursDe(ABase));
  TRef<IErreur> erreur;
  verification.Tester(ACours, nullptr, erreur);
  return static_cast<bool>(erreur);
}

}  // namespace calvane
