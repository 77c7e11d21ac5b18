/*
 * Pins down the wire contract of the teachers' service: the identity of its interface, the order
 * of its operations, the shape of their parameters and the bytes of one real call. The first two
 * tests read the static table of the interface, by sample and then by full list. The third sends a
 * call through the generic proxy into a stub that records it. An operation's slot is its rank in
 * the service plus three, for the methods of the base interface, and the tests share that offset.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/invocation/TypeParametre.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"

namespace calvane {
namespace {

// Keeps the last call that the proxy sends, without answering it.
class TInvocateurProfesseurEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  // Records the service, the slot and the encoded parameters for the test to read once the call is
  // over, and ignores the two unnamed arguments. The empty reply is enough for ModifierIDNathan,
  // from which the test reads nothing back.
  TOctets InvoquerService(const TGUID& AService, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    Service = AService;
    Methode = AMethode;
    Parametres = std::move(AParametres);
    return {};
  }
  // This and the overrides below are there to complete the interface: the getters return a fixed
  // number or null, and the setters drop what they receive.
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TGUID Service;
  // Starts at -1 because 0 is a real slot; a test can thus tell "no call arrived" from a call to
  // the first method.
  int32_t Methode = -1;
  TOctets Parametres;
};

// The slots travel on the wire: the interface's methods come after the three of the base
// interface, in the order of the teachers' service.
TEST(ServiceMrvProfesseurTable, SlotsModesAndFrameOffsetsOfTheTeachersService) {
  const TTableServiceInvocable& table = IServiceProfesseur::Table();
  // The identifier goes out with the call, since the proxy test finds it in the recorded Service.
  // Changing it would make this interface unknown to a peer that holds the present value.
  EXPECT_EQ(table.Guid, TGUID::Depuis("{EC6B8085-A288-4704-8259-1B63EF9B8D09}"));
  // An ASSERT because the code below indexes the table directly: with fewer methods it would read
  // past the end. The sum is 172, so the last valid index is 171, which is rank 168.
  ASSERT_EQ(table.Methodes.size(), 3u + 169u);
  // Numero is the rank within the teachers' service, without the base methods; the offset of three
  // is added when the table is read.
  struct TCas {
    size_t Numero;
    const char* Nom;
    std::vector<std::string> Parametres;
  };
  // Samples spread from the first rank to the last, so that a shift anywhere in the list moves at
  // least the final one. In the samples that return a value, Result is listed as a parameter and
  // comes first, ahead of the declared arguments.
  const TCas cas[] = {
      {0, "AffecterPhoto", {"ANumeroProfesseur", "AStream"}},
      {1, "CreerSurModele", {"AProfesseur", "ANumeroCree"}},
      {3, "Creer", {"ANom", "APrenom", "ANumeroCree"}},
      {10,
       "ModifierAbreviationNomTableau",
       {"Result", "ATableauProfesseurs", "AAbreviationNom", "AOption"}},
      {62,
       "ModifierSallePreferentielleTableau",
       {"Result", "ATableauProfesseurs", "ANumeroSallePreferentielle", "AOption"}},
      {105, "ModifierAuthentifiantIManuel", {"ANumeroProfesseur", "ALoginIManuel"}},
      {155, "ModifierIDNathan", {"ANumeroProfesseur", "AIDNathan"}},
      {163,
       "Supprimer",
       {"ANumeroProfesseur", "ADonneesBloquantesAForcer", "AForcerSuppressionCoursDeStatut"}},
      {168, "OterDisciplines", {"Result", "ANumeroProfesseur", "ANumerosDisciplines", "AOption"}},
  };
  for (const TCas& attendu : cas) {
    // Adds the operation's name to the failure messages of this turn of the loop; the comparisons
    // themselves would not tell which sample they belong to.
    SCOPED_TRACE(attendu.Nom);
    // Rank 10, for instance, is read at index 13.
    const TMethodeTable& methode = table.Methodes[3 + attendu.Numero];
    EXPECT_EQ(methode.Nom, attendu.Nom);
    // Gathering the names first lets one comparison cover their number, their spelling and their
    // order.
    std::vector<std::string> noms;
    for (const TParametreTable& parametre : methode.Parametres) noms.push_back(parametre.Nom);
    EXPECT_EQ(noms, attendu.Parametres);
  }
  // The 47 values of the full creation, the new number coming back last.
  EXPECT_EQ(table.Methodes[3 + 2].Parametres.size(), 47u);

  // ModifierIDNathan: the teacher's number by value, then the identifier as a constant string.
  const TMethodeTable& idNathan = table.Methodes[3 + 155];
  // Stops the test before the two parameters are indexed.
  ASSERT_EQ(idNathan.Parametres.size(), 2u);
  EXPECT_EQ(idNathan.Parametres[0].Type->Genre, TypeGenreParametre::Ordinal);
  // Compared as a whole set: incoming and no other flag.
  EXPECT_EQ(idNathan.Parametres[0].Modes, TypeModesParametre{mpEntrant});
  EXPECT_EQ(idNathan.Parametres[1].Type->Genre, TypeGenreParametre::Chaine);
  // Looser than the check on the first parameter: the string must not come back to the caller, but
  // other flags, such as one for a constant, may be present.
  EXPECT_FALSE(idNathan.Parametres[1].Modes.Contient(mpSortant));
  // Tests the order of the two offsets and not their values, so the frame layout may change as
  // long as the number stays ahead of the string.
  EXPECT_LT(idNathan.Parametres[0].Offset, idNathan.Parametres[1].Offset);
  // An out parameter only comes back.
  const TParametreTable& numeroCree = table.Methodes[3 + 3].Parametres[2];
  // Rank 3 is Creer, and its third parameter receives the number of the created teacher. Having
  // the outgoing flag without the incoming one means that the caller's initial value is not part
  // of the request.
  EXPECT_TRUE(numeroCree.Modes.Contient(mpSortant));
  EXPECT_FALSE(numeroCree.Modes.Contient(mpEntrant));
}

// The whole list, in slot order: a name out of place sends a peer's call to another operation.
TEST(ServiceMrvProfesseurTable, TheTeachersServiceListsItsOperationsInSlotOrder) {
  // The position in this array is the rank, so nothing but the order of the lines ties a name to
  // its slot. Inserting, removing or moving a name shifts the slots after it: one line added
  // before ModifierIDNathan would turn its 158 into 159. A new operation that must leave the
  // present slots unchanged has to go at the end, and the count of 169 in the previous test has to
  // follow.
  static const char* const KNoms[] = {
      "AffecterPhoto",
      "CreerSurModele",
      "CreerAvecInfosCompletAvecAuthEtContraintesDef",
      "Creer",
      "ModifierSurModele",
      "ModifierSurModeleAvecCoordonneesEtAuthentifiant",
      "ModifierSurModeleAvecAuthentifiant",
      "ModifierNom",
      "ModifierPrenom",
      "ModifierAbreviationNom",
      "ModifierAbreviationNomTableau",
      "ModifierInfos",
      "ModifierInfosTableau",
      "ModifierNumeroCoordonnees",
      "ModifierCoordonnees",
      "ModifierAdresse1",
      "ModifierAdresse2",
      "ModifierAdresse3",
      "ModifierAdresse4",
      "ModifierCodePostal",
      "ModifierVille",
      "ModifierVilleTableau",
      "ModifierPays",
      "ModifierPaysTableau",
      "ModifierTelephoneFixe",
      "ModifierTelephonePortable",
      "ModifierIndicatif",
      "ModifierEmail",
      "ModifierEmailTableau",
      "ModifierCivilite",
      "ModifierCiviliteTableau",
      "AjouterDiscipline",
      "AjouterDisciplines",
      "SubstituerDisciplinesParDisciplineNumeros",
      "SubstituerDisciplinesParDisciplineNumerosTableau",
      "ModifierApportHoraireDiscipline",
      "ModifierTravailEnDemiJournee",
      "ModifierTravailEnDemiJourneeTableau",
      "ModifierQuotiteAnnuelle",
      "ModifierQuotiteAnnuelleTableau",
      "ModifierQuotiteService",
      "ModifierQuotiteServiceTableau",
      "ModifierQuotiteServiceRendu",
      "ModifierMaxHeuresParJour",
      "ModifierMaxHeuresParJourTableau",
      "ModifierMaxHeuresMatin",
      "ModifierMaxHeuresMatinTableau",
      "ModifierMaxHeuresApresMidi",
      "ModifierMaxHeuresApresMidiTableau",
      "ModifierMaxHeuresServices",
      "ModifierMaxHeuresServicesTableau",
      "ModifierMaxMatinsTravailles",
      "ModifierMaxMatinsTravaillesTableau",
      "ModifierMaxApresMidisTravailles",
      "ModifierMaxApresMidisTravaillesTableau",
      "ModifierJoursLibresGarantis",
      "ModifierJoursLibresGarantisTableau",
      "ModifierDemiJoursLibresGarantis",
      "ModifierDemiJoursLibresGarantisTableau",
      "ModifierStatut",
      "ModifierStatutTableau",
      "ModifierSallePreferentielle",
      "ModifierSallePreferentielleTableau",
      "ModifierRemplacantPotentiel",
      "ModifierRemplacantPotentielTableau",
      "ModifierNombreHeuresP1",
      "ModifierNombreHeuresP1Tableau",
      "ModifierDateNaissance",
      "ModifierVilleNaissance",
      "ModifierVilleNaissanceTableau",
      "ModifierDiplome",
      "ModifierDiplomeTableau",
      "ModifierCommentaire",
      "ModifierDateEntreeEchelon",
      "ModifierDateEntreeEchelonTableau",
      "ModifierNoteInspection",
      "ModifierInspecteur",
      "ModifierNumeroInsee",
      "ModifierMatierePref",
      "ModifierMatierePrefTableau",
      "ModifierAccepteSMS",
      "ModifierAccepteSMSTableau",
      "ModifierJoursEcourtesMatin",
      "ModifierJoursEcourtesMatinTableau",
      "ModifierHeuresEcourteesMatin",
      "ModifierHeuresEcourteesMatinTableau",
      "ModifierJoursEcourtesApresMidi",
      "ModifierJoursEcourtesApresMidiTableau",
      "ModifierHeuresEcourteesApresMidi",
      "ModifierHeuresEcourteesApresMidiTableau",
      "ModifierJoursConcernesDemiPension",
      "AjouterOuRetirerJoursDansJoursConcernesDemiPension",
      "ModifierAutorisation",
      "ModifierAutorisationTableau",
      "AffecterContraintesInitiales",
      "ModifierLoginInternet",
      "ModifierLoginInternetSelonMode",
      "ModifierLoginInternetSelonModeTableau",
      "ModifierMotDePasseInternet",
      "ModifierMotDePasseInternetTableau",
      "ModifierAleatoirementMotDePasseInternet",
      "ModifierAleatoirementMotDePasseInternetTableau",
      "ModifierAuthentifiant",
      "ModifierAuthentifiantENT",
      "ModifierAuthentifiantCAS",
      "ModifierAuthentifiantIManuel",
      "ModifierAuthentifiantDalvarin",
      "ModifierAuthentifiantImportENT",
      "ModifierMotDePasseDalvarin",
      "ModifierMotDePasseDalvarinTableau",
      "ModifierLoginENT",
      "ModifierLoginENTSelonMode",
      "ModifierLoginENTSelonModeTableau",
      "ModifierLoginCAS",
      "AffecterAuthentifiantInitialDeGenre",
      "ModifierNomJeuneFille",
      "ModifierGrade",
      "ModifierGradeTableau",
      "ModifierEchelonGrade",
      "ModifierEchelonGradeTableau",
      "ModifierModaliteAffectation",
      "ModifierModaliteAffectationTableau",
      "ModifierModaliteService",
      "ModifierModaliteServiceTableau",
      "ModifierFonctionProf",
      "ModifierFonctionProfTableau",
      "ModifierNatureSupport",
      "ModifierNatureSupportTableau",
      "ModifierDisciplineRecrut",
      "ModifierDisciplineRecrutTableau",
      "ModifierSupport",
      "ModifierSupportTableau",
      "ModifierDateGrade",
      "ModifierDateGradeTableau",
      "ModifierDateAffectation",
      "ModifierDateAffectationTableau",
      "ModifierDateInspection",
      "ModifierDateInspectionTableau",
      "ModifierNumeroGeneration",
      "ModifierNumeroGenerationTableau",
      "ModifierNUMEN",
      "ModifierAutorisationConsultationCDT",
      "ModifierAutorisationConsultationCDTTableau",
      "ModifierParametresInternet",
      "ModifierDateDerniereModificationMotDePasseInternet",
      "ModifierDateDerniereConnexionInternet",
      "ModifierDateDerniereTentativeConnexionCompteAvecEchec",
      "ModifierAccepteEmail",
      "ModifierAccepteEmailTableau",
      "ModifierAccepteCourrier",
      "ModifierAccepteCourrierTableau",
      "ModifierDestinataireInfosGenerales",
      "ModifierDestinataireInfosGeneralesTableau",
      "ModifierDestinataireInfosParent",
      "ModifierDestinataireInfosParentTableau",
      "ModifierIDNathan",
      "ReInitialiserContraintesTableau",
      "ModifierJoursConcernesDemiPensionTableau",
      "AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
      "AffecterMotDePasseDalvarinAleatoireTableau",
      "InitialiserMotDePasseDalvarinTableau",
      "SupprimerPhoto",
      "SupprimerPhotoPourTableau",
      "Supprimer",
      "SupprimerTableau",
      "SupprimerTous",
      "OterDiscipline",
      "OterDisciplineTableau",
      "OterDisciplines",
  };
  const TTableServiceInvocable& table = IServiceProfesseur::Table();
  // Equal sizes are required before the loop, which walks the names and reads the table with the
  // same counter. The check also catches an operation added at the end of the table, which the
  // loop alone would not see.
  ASSERT_EQ(table.Methodes.size(), 3u + std::size(KNoms));
  // EXPECT lets the loop go on after a mismatch. The printed rank shows where trouble starts: a
  // single bad line points to a renamed operation, a run of them to an insertion or a removal.
  for (size_t numero = 0; numero < std::size(KNoms); ++numero)
    EXPECT_EQ(table.Methodes[3 + numero].Nom, KNoms[numero]) << numero;
}

// Follows one call from the typed interface to the recorded message. The slot is 3 + 155 = 158, so
// the message carries the base methods' offset and not the bare rank.
TEST(ServiceMrvProfesseurTable, TheProxySendsAnIdentifierChangeUnderSlot158) {
  // Registration comes ahead of the proxy's creation and of the interface query that the rest of
  // the test depends on; keep it first.
  EnregistrerServiceProfesseur();
  auto proxy = TProxyGeneriqueServiceInvocable::De<IServiceProfesseur>(false, -1);
  auto invocateur = Creer<TInvocateurProfesseurEssai>();
  // The invoker has to be in place before the call, since it is what the proxy hands the encoded
  // message to.
  proxy->SetInvocateur(TRef<IInvocateurService>(invocateur));
  TRef<IServiceProfesseur> service = Interroger<IServiceProfesseur>(proxy);
  // Ends the test if the proxy does not yield the interface, as the next statement calls through
  // the reference.
  ASSERT_TRUE(service);
  // Twelve bytes are expected for these arguments: 12 as 0C 00 00 00, low byte first on four
  // bytes, then the length 4 in the same form, then the four characters of "4711" with no
  // terminator. The length counts bytes, so an accented letter would add two to it.
  service->ModifierIDNathan(12, "4711");
  EXPECT_EQ(invocateur->Service, IServiceProfesseur::IID);
  EXPECT_EQ(invocateur->Methode, 158);
  // The teacher's number, then the identifier's length and its UTF-8 bytes.
  EXPECT_EQ(std::vector<uint8_t>(invocateur->Parametres.begin(), invocateur->Parametres.end()),
            (std::vector<uint8_t>{0x0C, 0, 0, 0, 4, 0, 0, 0, '4', '7', '1', '1'}));
  // Detaches the stub, so that the proxy no longer refers to it when the test's references go
  // away.
  proxy->SetInvocateur({});
}

}  // namespace
}  // namespace calvane
