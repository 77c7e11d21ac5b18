/*
 * Converts courses between stored rows and rows in memory, and corrects the courses of older bases
 * once they are loaded. Reading copies the plain fields and turns stored identifiers into table
 * numbers; the father is not taken from the stored row but worked out afterwards from the course
 * relations. Writing does the reverse for today's form. The function at the end picks the stored
 * form from the base's version and registers the converters, which later correct rows through
 * TServicesCoursLocaux.
 */
#include "storage/tables/cours/RuzTableMrv_Cours.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/salles/TableMrv_Site.h"

namespace calvane {

namespace {

// The fields that both stored forms and the row share, copied as they are.
template <class TRuz>
void CopierChampsCommuns(const TRuz& ARuz, TypeCours& AArticle) {
  // Works for both stored forms because they use the same field names. References to other tables
  // are left out, as they need a lookup, and so is IdentificateurBaseZav, which the caller sets
  // according to the form.
  AArticle.Ident = ARuz.Ident;
  AArticle.IdentZav = ARuz.IdentZAV;
  AArticle.StatutCours = ARuz.StatutCours;
  AArticle.ChoixSemaine = ARuz.ChoixSemaine;
  AArticle.DomaineCours = ARuz.DomaineCours;
  AArticle.DomainePotentiel = ARuz.DomainePotentiel;
  AArticle.DomaineAppel = ARuz.DomaineAppel;
  AArticle.DomaineAppelSaisieProf = ARuz.DomaineAppelSaisieProf;
  AArticle.Place = ARuz.Place;
  AArticle.Duree = ARuz.Duree;
  AArticle.Etat = ARuz.Etat;
  AArticle.Periode = ARuz.Periode;
  AArticle.RaisonEchec = ARuz.RaisonEchec;
  AArticle.ModeRepartition = ARuz.ModeRepartition;
  AArticle.ModeRepartitionReel = ARuz.ModeRepartitionReel;
  AArticle.Parente = ARuz.Parente;
  AArticle.IdentifiantCours = ARuz.IdentifiantCours;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
  AArticle.AvecInterClasse = ARuz.AvecInterClasse;
  AArticle.InfosCours = ARuz.InfosCours;
  AArticle.DerniereModif = ARuz.DerniereModif;
  AArticle.Fractionnable = ARuz.Fractionnable;
  AArticle.CoursFilsVolatiles = ARuz.CoursFilsVolatiles;
  AArticle.StatusExportationCalVane = ARuz.StatusExportationCalVane;
  AArticle.StatutExportationSTSWEB = ARuz.StatutExportationSTSWEB;
  AArticle.CoEnseignement = ARuz.CoEnseignement;
  AArticle.PersonnaliseForce = ARuz.PersonnaliseForce;
  AArticle.ImpressionMonoBloc = ARuz.ImpressionMonoBloc;
  AArticle.ImpressionSeancesProfs = ARuz.ImpressionSeancesProfs;
  AArticle.VerrouJaune = ARuz.VerrouJaune;
}

// The father of a course from the course relations; the course itself when
// the base holds none (a load reads the courses before their relations).
uint32_t PereDeCours(const TRuzBaseMrv& ABase, uint32_t ANumero) {
  // The cast gives null when the table is absent or of another class, and the course number then
  // comes back unchanged. Callers therefore read an answer equal to ANumero as no known father.
  auto* relations = dynamic_cast<TXiRelationCours*>(ABase.TableDeClasse<TXiRelationCours>());
  return relations ? relations->PereDeCours(ANumero) : ANumero;
}

}  // namespace

// The referenced tables are looked up once and kept in FReferences, so that converting a course
// does not search the base again for each link.
TTablesReferenceesCours::TTablesReferenceesCours(const TRuzBaseMrv& ABase)
    : Matieres(ABase.TableDeClasse<TXiMatiere>()),
      Sites(ABase.TableDeClasse<TXiSite>()),
      Ponderations(ABase.TableDeClasse<TXiPonderation>()),
      Alternances(ABase.TableDeClasse<TXiAlternance>()),
      Modalites(ABase.TableDeClasse<TXiModalite>()),
      Calendriers(ABase.TableDeClasse<TXiCalendrier>()),
      Libelles(ABase.TableDeClasse<TXiLibelleCours>()) {}

template <class TRuz>
void TRuzCoursAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz, TypeCours& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  CopierChampsCommuns(ARuz, AArticle);
  // The choice is made at compile time and the branch not taken is not instantiated, so the older
  // form need not have this field. Its courses get 0.
  if constexpr (std::is_same_v<TRuz, TypeRuzCours>)
    AArticle.IdentificateurBaseZav = ARuz.IdentificateurBaseZav;
  else
    AArticle.IdentificateurBaseZav = 0;
  // Each link passes the same flag to the lookup here as in ArticleVersRuz: false for the site,
  // the calendar and the label, true for the other four. Keep the two methods in step when a link
  // is added.
  AArticle.NumeroMatiere =
      this->IdentVersNumero(FReferences.Matieres, ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroSite = this->IdentVersNumero(FReferences.Sites, ARuz.IdentSite, false, AErreur);
  AArticle.NumeroPonderation =
      this->IdentVersNumero(FReferences.Ponderations, ARuz.IdentPonderation, true, AErreur);
  AArticle.NumeroAlternance =
      this->IdentVersNumero(FReferences.Alternances, ARuz.IdentAlternance, true, AErreur);
  AArticle.NumeroModalite =
      this->IdentVersNumero(FReferences.Modalites, ARuz.IdentModalite, true, AErreur);
  AArticle.NumeroCalendrier =
      this->IdentVersNumero(FReferences.Calendriers, ARuz.IdentCalendrier, false, AErreur);
  AArticle.NumeroLibelle =
      this->IdentVersNumero(FReferences.Libelles, ARuz.IdentLibelle, false, AErreur);
  // 0 means that the father is not yet known. ApresCreationArticleLu or ApresModification fills it
  // once the row has its number.
  AArticle.NumeroCoursPere = 0;
}

template <class TRuz>
void TRuzCoursAncien_Base<TRuz>::ApresCreationArticleLu(const TRuz&, uint32_t ANumero,
                                                        TRef<IErreur>&, const TypeCours& AArticle) {
  TXiCours* cours = this->Table();
  // The row in the table is preferred to the one just converted, so that writing the copy back
  // does not undo what the table may have changed when it took the row in.
  TypeCours copie = cours->ArticleExiste(ANumero) ? cours->Donnees(ANumero) : AArticle;
  bool ecrire = false;
  if (copie.Parente == CoursFils) {
    // A child course without relation would be its own father: nothing to note.
    const uint32_t pere = PereDeCours(this->RuzBaseMrv(), ANumero);
    // With child course 12 related to course 5, the father goes from 0 to 5 and the row is
    // written. If the relations are not loaded yet, the lookup answers 12 and the father stays 0.
    if (pere != ANumero && pere != copie.NumeroCoursPere) {
      copie.NumeroCoursPere = pere;
      ecrire = true;
    }
  } else {
    // A course that is not a child is its own father: course 5 gets 5.
    copie.NumeroCoursPere = ANumero;
    ecrire = true;
  }
  // Written back without the reference checks of a modification.
  if (ecrire && cours->ArticleExiste(ANumero)) cours->TCustomXi::Modifier(ANumero, &copie);
  // Done for each course read, written back or not, so that the table takes account of the
  // identifiers already in use.
  cours->PrendreEnCompteIdentifiantCours(copie.IdentifiantCours);
}

// The members are defined in this source file, so both stored forms must be instantiated here for
// other units to link. A new form needs its own line.
template class TRuzCoursAncien_Base<TypeRuzCours>;
template class TRuzCoursAncien_Base<TypeRuzCoursMrvAvant23_0_0>;

void TRuzCours::ArticleVersRuz(const TypeCours& AArticle, TypeRuzCours& ARuz, uint8_t, uint32_t,
                               TRef<IErreur>& AErreur) {
  // The stored row is filled field by field. A field added to it must be set here and on reading,
  // or its value is lost when the base is saved and loaded. NumeroCoursPere is not written, since
  // it can be found again from the relations.
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentificateurBaseZav = AArticle.IdentificateurBaseZav;
  ARuz.IdentZAV = AArticle.IdentZav;
  ARuz.StatutCours = AArticle.StatutCours;
  ARuz.ChoixSemaine = AArticle.ChoixSemaine;
  ARuz.DomaineCours = AArticle.DomaineCours;
  ARuz.DomainePotentiel = AArticle.DomainePotentiel;
  ARuz.DomaineAppel = AArticle.DomaineAppel;
  ARuz.DomaineAppelSaisieProf = AArticle.DomaineAppelSaisieProf;
  ARuz.Place = AArticle.Place;
  ARuz.Duree = AArticle.Duree;
  ARuz.Etat = AArticle.Etat;
  ARuz.Periode = AArticle.Periode;
  ARuz.RaisonEchec = AArticle.RaisonEchec;
  ARuz.ModeRepartition = AArticle.ModeRepartition;
  ARuz.ModeRepartitionReel = AArticle.ModeRepartitionReel;
  ARuz.Parente = AArticle.Parente;
  ARuz.IdentifiantCours = AArticle.IdentifiantCours;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
  ARuz.AvecInterClasse = AArticle.AvecInterClasse;
  ARuz.InfosCours = AArticle.InfosCours;
  ARuz.DerniereModif = AArticle.DerniereModif;
  ARuz.Fractionnable = AArticle.Fractionnable;
  ARuz.CoursFilsVolatiles = AArticle.CoursFilsVolatiles;
  ARuz.StatusExportationCalVane = AArticle.StatusExportationCalVane;
  ARuz.StatutExportationSTSWEB = AArticle.StatutExportationSTSWEB;
  ARuz.CoEnseignement = AArticle.CoEnseignement;
  ARuz.PersonnaliseForce = AArticle.PersonnaliseForce;
  ARuz.ImpressionMonoBloc = AArticle.ImpressionMonoBloc;
  ARuz.ImpressionSeancesProfs = AArticle.ImpressionSeancesProfs;
  ARuz.VerrouJaune = AArticle.VerrouJaune;
  // From here on, table numbers are turned back into the identifiers that the stored row keeps.
  ARuz.IdentMatiere = NumeroVersIdent(FReferences.Matieres, AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentSite = NumeroVersIdent(FReferences.Sites, AArticle.NumeroSite, false, AErreur);
  ARuz.IdentPonderation =
      NumeroVersIdent(FReferences.Ponderations, AArticle.NumeroPonderation, true, AErreur);
  ARuz.IdentAlternance =
      NumeroVersIdent(FReferences.Alternances, AArticle.NumeroAlternance, true, AErreur);
  ARuz.IdentModalite =
      NumeroVersIdent(FReferences.Modalites, AArticle.NumeroModalite, true, AErreur);
  ARuz.IdentCalendrier =
      NumeroVersIdent(FReferences.Calendriers, AArticle.NumeroCalendrier, false, AErreur);
  ARuz.IdentLibelle = NumeroVersIdent(FReferences.Libelles, AArticle.NumeroLibelle, false, AErreur);
}

void TRuzCours::ApresModification(uint8_t AModification, uint32_t ANumero) {
  TXiCours* cours = Table();
  // After a deletion there is no row left to complete. The existence test also covers a number
  // that the table does not hold.
  if (AModification != kSuppression && cours && cours->ArticleExiste(ANumero)) {
    TypeCours article = cours->Donnees(ANumero);
    cours->PrendreEnCompteIdentifiantCours(article.IdentifiantCours);
    // Only a missing father is filled in; one already set is kept. Unlike the reading above, a
    // course without a relation is noted here as its own father, even when it is a child.
    if (article.NumeroCoursPere == 0) {
      article.NumeroCoursPere = PereDeCours(RuzBaseMrv(), ANumero);
      // The qualified call goes straight to the base class version and so bypasses the override in
      // TXiCours, as on reading.
      cours->TCustomXi::Modifier(ANumero, &article);
    }
  }
  TRuzCoursAncien_Base::ApresModification(AModification, ANumero);
}

namespace {

template <class X>
X* TableDe(TRuzBaseMrv& ABase) {
  // Null when the base has no such table or when it is of another class. The Executer methods test
  // for this before they use the tables.
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

TServicesCoursLocaux ServicesDe(TRuzBaseMrv& ABase) {
  // The services receive the tables found at the time of the call, which for both converters is
  // their construction.
  return TServicesCoursLocaux(TableDe<TXiCours>(ABase), TableDe<TXiAnnulationCours>(ABase),
                              TableDe<TXiRelationCoursRessource>(ABase));
}

}  // namespace

TConvertisseurMAJCoEnseignementCoursAvantCVL22::TConvertisseurMAJCoEnseignementCoursAvantCVL22(
    TRuzBaseMrv& ABase)
    : FBase(ABase), FServices(ServicesDe(ABase)) {}

// Sets the co-teaching flag on courses with at least two teacher links. The flag is only ever set
// to true here, so a course with one link or none keeps the value it was read with. Failed
// corrections are not reported through AErreur.
void TConvertisseurMAJCoEnseignementCoursAvantCVL22::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  auto* cours = TableDe<TXiCours>(FBase);
  auto* relations = TableDe<TXiRelationCoursRessource>(FBase);
  if (!cours || !relations) return;
  for (uint32_t numero : cours->ListeNumeros()) {
    TypeCours article;
    // A number from the list may no longer have a row, in which case the course is passed over.
    if (!cours->LireArticleSiExistant(numero, article)) continue;
    // Links are counted, not distinct teachers.
    if (relations->NumerosDeCoursEtGenre(numero, Professeur).size() < 2) continue;
    article.CoEnseignement = true;
    try {
      FServices.DoModifierCours_Corr(numero, article);
    } catch (const std::exception&) {
      // One course that cannot be corrected does not stop the others.
    }
  }
}

TConvertisseurStatutEtDomaineCoursAvantCVL24::TConvertisseurStatutEtDomaineCoursAvantCVL24(
    TRuzBaseMrv& ABase, bool ATraiterCoursNormaux)
    : FBase(ABase), FTraiterCoursNormaux(ATraiterCoursNormaux), FServices(ServicesDe(ABase)) {}

void TConvertisseurStatutEtDomaineCoursAvantCVL24::RendreHistorique(uint32_t ACours,
                                                                    const TypeDomaine& ADomaine) {
  // Rewrites the course as history: both weeks of the SemaineAB period and the same domain as
  // actual and potential. Keeping the two domains equal matters to Executer, whose later passes
  // trim the links to the one and compare the cancellations with the other. The course table is
  // not tested for null, so Executer must have done it.
  TypeCours article;
  TableDe<TXiCours>(FBase)->LireArticle(ACours, article);
  article.Periode = SemaineAB;
  article.ChoixSemaine = {S1, S2};
  article.DomaineCours = ADomaine;
  article.DomainePotentiel = ADomaine;
  article.StatutCours = EnseignementHistorique;
  FServices.DoModifierCours_Corr(ACours, article);
}

void TConvertisseurStatutEtDomaineCoursAvantCVL24::Executer(const TClasse*,
                                                            TRef<IErreur>& AErreur) {
  AErreur.Reset();
  // The converter is registered to run after two tables and is called for each. The first call
  // only counts, the second does the work with both tables loaded, and a further call would do
  // nothing. The count must match the number of classes given at registration.
  if (++FNombreAppels != 2) return;
  auto* cours = TableDe<TXiCours>(FBase);
  auto* annulations = TableDe<TXiAnnulationCours>(FBase);
  auto* relations = TableDe<TXiRelationCoursRessource>(FBase);
  if (!cours || !annulations || !relations) return;
  // Historical cancellations of normal courses become history copies.
  for (uint32_t numero : annulations->AnnulationsDeGenre(cacHistorique)) {
    const TypeAnnulationCours annulation = annulations->Donnees(numero);
    TypeCours article;
    if (!cours->LireArticleSiExistant(annulation.NumeroCours, article)) continue;
    // This pass must come before the one on normal courses, which changes their status to history.
    // In the other order, this test would reject those courses and their historical cancellations
    // would not be subtracted.
    if (article.StatutCours != EnseignementNormal) continue;
    // The cancelled weeks leave the course before the cancellation is deleted. A course on weeks 1
    // to 10 with weeks 4 to 6 cancelled keeps 1 to 3 and 7 to 10.
    RendreHistorique(annulation.NumeroCours, article.DomaineCours - annulation.DomaineAnnulation);
    FServices.SupprimerAnnulation(numero);
  }
  // Skipped for 22.x bases, whose normal courses keep their status unless the pass above changed
  // them. Courses already turned into history match neither branch below.
  if (FTraiterCoursNormaux) {
    for (uint32_t numero : cours->ListeNumeros()) {
      TypeCours article;
      if (!cours->LireArticleSiExistant(numero, article)) continue;
      if (article.StatutCours == EnseignementNormal) {
        RendreHistorique(numero, article.DomaineCours);
      } else if (article.StatutCours == EnseignementRemplacement ||
                 article.StatutCours == EnseignementAnnule ||
                 article.StatutCours == EnseignementPermanence) {
        // These courses keep their status and period; only the potential domain is brought back to
        // the actual one.
        article.DomainePotentiel = article.DomaineCours;
        FServices.DoModifierCours_Corr(numero, article);
      }
    }
  }
  // Comes after the course passes because it depends on the potential domains they have just set.
  for (uint32_t numero : relations->ListeNumeros()) {
    TypeRelationCoursRessource relation = relations->Donnees(numero);
    TypeCours article;
    if (!cours->LireArticleSiExistant(relation.NumeroCours, article)) continue;
    // A link lying wholly within the potential domain needs no change. Otherwise it is cut to the
    // common part: a link on weeks 1 to 10, for a course now limited to 1 to 3 and 7 to 10, takes
    // those same weeks.
    if (relation.DomaineRelation <= article.DomainePotentiel) continue;
    relation.DomaineRelation.Intersecter(article.DomainePotentiel);
    FServices.DoModifierRelationCoursRessource_Corr(numero, relation);
  }
  for (uint32_t numero : annulations->ListeNumeros()) {
    const TypeAnnulationCours annulation = annulations->Donnees(numero);
    TypeCours article;
    if (!cours->LireArticleSiExistant(annulation.NumeroCours, article)) continue;
    // Compares with the actual domain of the course, not the potential one used for the links.
    if (annulation.DomaineAnnulation <= article.DomaineCours) continue;
    // The first domain passed is the part that lies outside the course, not the part to keep. For
    // a cancellation on weeks 8 to 12 of a course on weeks 1 to 10, it is weeks 11 and 12. The
    // second domain is empty.
    FServices.ModifierDomaineAnnulation(numero, annulation.DomaineAnnulation - article.DomaineCours,
                                        TypeDomaine());
  }
}

TRuzXi* InstancierTableStockee(const TXiCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  // The version alone decides the stored form, while the version and the product together decide
  // the converters. A CALVANE base of version 21 gets the older form and both converters, a MORVEX
  // base of 22 the older form and the status converter only, and a CALVANE base of 23 today's form
  // with the status converter. From 24 on there is no converter.
  const TypeVersion version = ARuzBase.GetVersionBase();
  const uint8_t produit = ARuzBase.ProduitLu();
  TRuzXi* table = nullptr;
  if (VersionAvant(version, TypeVersion{23}))
    table = ARuzBase.AjouterTable<TRuzCoursMrvAvant23_0_0, TXiCours>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzCours, TXiCours>(APremiereVersion, ANom);
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  // Without a dictionary of converters the table is still returned, and its rows are read without
  // these corrections.
  if (!table || !convertisseurs) return table;
  if (produit == PQS_CALVANE && VersionAvant(version, TypeVersion{22}))
    convertisseurs->AjouterConvertisseur(
        kNomConvertisseurCoEnseignementCours,
        CreerPossede<TConvertisseurMAJCoEnseignementCoursAvantCVL22>(ARuzBase));
  if ((produit == PQS_MORVEX || produit == PQS_CALVANE) && VersionAvant(version, TypeVersion{24})) {
    // It acts once both tables are read, in whichever order.
    const std::vector<const TClasse*> apres = {&TXiAnnulationCours::ClasseStatique(),
                                               &TXiRelationCoursRessource::ClasseStatique()};
    // The flag is false for major version 22 alone, so 21 and 23 have their normal courses turned
    // into history. The list has two classes because Executer waits for its second call; a third
    // class would not delay the work until all three were read.
    convertisseurs->AjouterConvertisseurPostTable(
        kNomConvertisseurStatutCours,
        CreerPossede<TConvertisseurStatutEtDomaineCoursAvantCVL24>(ARuzBase,
                                                                   version.VersionMajeure() != 22),
        apres);
  }
  return table;
}

}  // namespace calvane
