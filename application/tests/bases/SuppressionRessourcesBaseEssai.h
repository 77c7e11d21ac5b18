/*
 * Builds a base with its local services, then gives it a grid, a school year and the shared rows
 * that later rows refer to, so a test starts from data it can extend. Some helpers go through a
 * service taken from the local proxies; others write a row straight into its table. Rows created
 * through TCustomXi::Creer take their Ident from one shared counter. A row must exist before
 * another names it, so the helpers return the number of what they made and the next helper takes
 * that number as its argument.
 */
#pragma once

// A server-made base with its local services, a grid, a school year, two classes and the
// helpers that make the rows a deletion of resources meets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verificateurs/ErreursServicesStructure.h"

namespace calvane::essai {

// gtest constructs a new fixture object for each test, so no row passes from one test to another
// and the identifiers start again from the same value.
class TSuppressionRessourcesBase : public testing::Test {
 protected:
  // gtest calls this once per test suite, before the first fixture is constructed, so the
  // registrations are done when the constructor makes its base.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  // The order matters: base and image first, then the services, then the grid and the year, then
  // the rows, which are written through the tables of FBase. The members below already have their
  // initial values here, so FPremiere and FDerniere can be used.
  TSuppressionRessourcesBase() {
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    auto locale = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(FImage.get()));
    // The plain pointer is taken before the move, which leaves locale empty. From then on FLocale
    // only borrows the object handed to the image and must not be deleted here.
    FLocale = locale.get();
    FImage->SetServicesLocaux(std::move(locale));
    TypeGrilleParDefaut grille;
    // Ten sequences of one place make ten places a day, and the five open days make 50 open places
    // a week.
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    // From Monday 1 September 2025 to Friday 3 July 2026 is about 44 weeks, which leaves room for
    // the weeks 1 to 30 that Cours fills.
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(FPremiere, FDerniere, true);
    // A new course takes the base's empty alternation and usual modality, as a loaded base has.
    FMatiere = Ligne<TXiMatiere>();
    // The row has to be created first, because the table is given its number. The alternation and
    // the modality below follow the same two steps.
    TableDeBase<TXiMatiere>(*FBase).SetMatiereVide(FMatiere);
    FAlternance = Ligne<TXiAlternance>();
    TableDeBase<TXiAlternance>(*FBase).DefinirAlternancePredefinie(OCA_Vide, FAlternance);
    FModalite = Ligne<TXiModalite>();
    TableDeBase<TXiModalite>(*FBase).SetModaliteCG(FModalite);
    FPonderation = Ligne<TXiPonderation>();
    // FClasse is the class that the group, partition and part helpers work on; FAutreClasse is
    // left to the tests that need a second one.
    FClasse = NouvelleClasse("6A");
    FAutreClasse = NouvelleClasse("6B");
    // The proxies come from FLocale and are kept for the whole test, since Partition and Partie
    // use them on each call.
    FParties = FLocale->GetProxyParInterface<IServicePartieDeClasse>();
    FPartitions = FLocale->GetProxyParInterface<IServicePartition>();
  }

  template <class T>
  T& Table() {
    return TableDeBase<T>(*FBase);
  }
  template <class T>
  uint32_t Ligne() {
    auto ligne = Table<T>().NouvelArticle();
    // The counter is raised before it is used: the subject made first in the constructor gets 501,
    // the alternation 502, the modality 503 and the weighting 504.
    ligne.Ident = ++FIdent;
    // The qualified name selects the base class's Creer, which takes a pointer to the row, and not
    // a Creer that the table declares for its own row type. The number returned, not Ident, is
    // what other rows refer to.
    return Table<T>().TCustomXi::Creer(&ligne);
  }
  // A group made through the base's group service, with the class FClasse as its component.
  uint32_t GroupeDeLaClasse(const std::string& ANom) {
    // The service gives the number back through this variable; a result still at 0 means that it
    // wrote none.
    uint32_t groupe = 0;
    FLocale->GetProxyParInterface<IServiceGroupe>()->Creer(ANom, false, false, groupe);
    // A component is named by its number together with its kind, so the kind Classe must go with
    // FClasse.
    Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, groupe, FClasse, TypeGenreRessource::Classe});
    return groupe;
  }
  uint32_t NouvelleClasse(const std::string& ANom) {
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Ident = ++FIdent;
    classe.Nom = ANom;
    // The constraints row is made before the class is written, because the class row carries its
    // number. The class has already taken its Ident: 505 for the first class, 506 for its
    // constraints.
    classe.NumeroContraintes = Ligne<TXiContraintesClasse>();
    return Table<TXiClasse>().TCustomXi::Creer(&classe);
  }
  uint32_t Partition(const std::string& ANom,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    uint32_t numero = 0;
    // The fourth argument is false here; a test that needs a GAEV partition calls the service
    // itself with true.
    FPartitions->Creer(ANom, FClasse, AGeneration, false, numero);
    return numero;
  }
  // APartition must be a partition of FClasse, as Partition makes them, since the part is created
  // for that class and that partition together.
  uint32_t Partie(const std::string& ANom, uint32_t APartition) {
    uint32_t numero = 0;
    FParties->Creer(ANom, FClasse, APartition, true, numero);
    return numero;
  }
  // Writes a placed course and one relation row for each pair given, directly in the tables. For
  // example {{Classe, FClasse}, {PartieDivision, p}} gives one course and two relations; an empty
  // list gives a course without resources.
  uint32_t Cours(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                 TypeStatutCours AStatut = EnseignementNormal) {
    // The same weeks 1 to 30 serve as the course's weeks, its potential weeks and the weeks of its
    // relations, so the three agree.
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    TypeCours article = Table<TXiCours>().NouvelArticle();
    article.Ident = ++FIdent;
    article.StatutCours = AStatut;
    // With ten places a day counted from 0, place 12 is 10 + 2: the third place of the second day.
    // Every course made here takes it, so two courses with the same resource overlap.
    article.Place = 12;
    article.Duree = 1;
    article.Etat = Pose;
    article.Periode = SemaineAB;
    article.ChoixSemaine = {S1, S2};
    article.DomaineCours = semaines;
    article.DomainePotentiel = semaines;
    article.NumeroMatiere = FMatiere;
    article.NumeroAlternance = FAlternance;
    article.NumeroModalite = FModalite;
    article.NumeroPonderation = FPonderation;
    const uint32_t cours = Table<TXiCours>().TCustomXi::Creer(&article);
    // The course is its own father, but its number is known only once it is created; hence this
    // second write on the row read back.
    article = Table<TXiCours>().Donnees(cours);
    article.NumeroCoursPere = cours;
    Table<TXiCours>().TCustomXi::Modifier(cours, &article);
    for (const auto& [genre, ressource] : ARessources) {
      TypeRelationCoursRessource relation = Table<TXiRelationCoursRessource>().NouvelArticle();
      relation.Ident = ++FIdent;
      relation.NumeroCours = cours;
      relation.GenreRessource = genre;
      relation.NumeroRessource = ressource;
      relation.DomaineRelation = semaines;
      // The relation repeats the subject, alternation and weighting of its course; change them
      // together.
      relation.NumeroMatiere = FMatiere;
      relation.NumeroAlternance = FAlternance;
      relation.NumeroPonderation = FPonderation;
      Table<TXiRelationCoursRessource>().TCustomXi::Creer(&relation);
    }
    return cours;
  }
  // All pupils made here have the same last name and no first name, so a test that tells pupils
  // apart by name writes the other row itself.
  uint32_t NouvelEleve() {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FIdent;
    eleve.Nom = "MARTIN";
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  // The membership covers the whole school year. A test that needs a shorter one fills the row
  // itself.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve lien = Table<TXiRelationRessourceEleve>().NouvelArticle();
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.NumeroEleve = AEleve;
    lien.DateDebut = FPremiere;
    lien.DateFin = FDerniere;
    Table<TXiRelationRessourceEleve>().Creer(lien);
  }
  // The range from 0 to DateInfinie takes in memberships of any date. The numbers returned are
  // those of the relation rows, not of the parts.
  std::vector<uint32_t> PartiesDEleve(uint32_t AEleve) {
    return Table<TXiRelationRessourceEleve>().RelationsDEleveDeGenre(
        AEleve, TypeGenreRessource::PartieDivision, 0, DateInfinie);
  }
  uint32_t Modification(uint32_t APartie) {
    TypeModificationRessource modification = Table<TXiModificationRessource>().NouvelArticle();
    modification.GenreRessourceEx = PartieEx;
    modification.NumeroRessource = APartie;
    return Table<TXiModificationRessource>().Creer(modification);
  }
  // The teacher away from place ADebut to place AFin of the week ASemaine.
  uint32_t AbsenceProfesseur(uint32_t AProfesseur, int32_t ADebut, int32_t AFin, int32_t ASemaine) {
    auto* places = dynamic_cast<TBaseXiMrv&>(*FBase).Requetes<TRequetesPlaces>();
    EXPECT_NE(places, nullptr);
    // EXPECT_NE does not stop the function, and ASSERT_NE cannot be used where a value is
    // returned, so this test prevents the use of a null pointer.
    if (!places) return 0;
    TypeMotifAbsenceRessource motif = Table<TXiMotifAbsenceRessource>().NouvelArticle();
    motif.Ident = ++FIdent;
    motif.Libelle = "Stage";
    TypeAbsenceRessource absence = Table<TXiAbsenceRessource>().NouvelArticle();
    absence.Ident = ++FIdent;
    // The reason is written first because the absence names it; each call makes a reason of its
    // own.
    absence.NumeroMotif = Table<TXiMotifAbsenceRessource>().TCustomXi::Creer(&motif);
    absence.GenreRessource = TypeGenreRessource::Professeur;
    absence.NumeroRessource = AProfesseur;
    // ADebut and AFin are places within a week, and PlaceAnnee turns them into places of the year.
    // Both use ASemaine, so the absence stays within one week.
    absence.PlaceDebut = places->PlaceAnnee(ADebut, ASemaine);
    absence.PlaceFin = places->PlaceAnnee(AFin, ASemaine);
    return Table<TXiAbsenceRessource>().TCustomXi::Creer(&absence);
  }
  // Reads the parameter in the base itself, while VerrouillerSemaines changes it through the
  // service.
  TypeDomaine SemainesVerrouillees() {
    return ParametresDeBase<TParametresConfiguration>(*FBase).GetDomaineVerrouSemaines();
  }
  void VerrouillerSemaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    FLocale->GetProxyParInterface<IServiceParametresConfiguration>()
        ->ModifierDomaineVerrouillageSemaines(semaines);
  }

  const TDateTime FPremiere = EncoderDate(2025, 9, 1);
  const TDateTime FDerniere = EncoderDate(2026, 7, 3);
  // The base image keeps its instantiator: it goes last.
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  // Members are destroyed in reverse order of declaration: the service proxies are released first,
  // then the image, then the base.
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  TProxiesServicesLocauxMrv* FLocale = nullptr;
  TRef<IServicePartieDeClasse> FParties;
  TRef<IServicePartition> FPartitions;
  uint32_t FIdent = 500;
  uint32_t FMatiere = 0, FAlternance = 0, FModalite = 0, FPonderation = 0;
  uint32_t FClasse = 0, FAutreClasse = 0;
};

}  // namespace calvane::essai
