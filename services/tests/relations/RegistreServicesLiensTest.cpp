// Every service made from a descriptor, walked from the one list: its descriptor names the
// interface's operations in slot order, and what travels as rows (and the slots and modes of
// the interface) is the reviewed list committed beside the tests.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/internet/ServicesInternet.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Checks every service of the described list in three passes: operation names against interface
// slots, a text dump of slots, modes and offsets against a committed file, and real calls made
// through the interface's table. Those calls have no typed arguments: a frame builder derives them
// from the parameter descriptions, so a newly listed service is exercised without new test code.
// The fixture registers the descriptors before any pass, and the passes that make services put
// them in its proxy list.
std::string Modes(const TParametreTable& AParametre) {
  std::string modes;
  if (AParametre.Modes.Contient(mpEntrant)) modes += "E";
  if (AParametre.Modes.Contient(mpSortant)) modes += "S";
  if (AParametre.Modes.Contient(mpParReference)) modes += "R";
  return modes;
}

// The arguments of one call made by slot: each parameter's storage, zero unless set, kept at a
// fixed address for the call's frame.
class TAppelParSlot {
 public:
  // Pushes one address per parameter, in declaration order, because the frame carries nothing but
  // addresses and their count. "Result" gets the result holder, a name starting with "ATableau"
  // gets its own copy of the array, and anything else gets a block of 64 zero bytes.
  TAppelParSlot(const TMethodeTable& AMethode, uint32_t ANumero, std::vector<uint32_t> ATableau,
                TypeOptionOperationTableau AOption) {
    for (const TParametreTable& parametre : AMethode.Parametres) {
      if (parametre.Nom == "Result") {
        FAdresses.push_back(&FResultat);
      } else if (parametre.Nom.starts_with("ATableau")) {
        FAdresses.push_back(&FTableaux.emplace_back(ATableau));
      } else {
        std::array<uint8_t, 64>& valeur = FValeurs.emplace_back();
        valeur.fill(0);
        if (parametre.Nom == "AOption") valeur[0] = static_cast<uint8_t>(AOption);
        // ANumero goes only to the leading parameter, or to the one just after a leading "Result".
        // For (Result, ANumero, ANumeroNature), one address is already stored when ANumero is met,
        // so it is filled; two are stored at ANumeroNature, which stays 0. ANumeroCree is left out
        // because a creation writes to it.
        if (FAdresses.size() == (AMethode.Parametres[0].Nom == "Result" ? 1u : 0u) &&
            parametre.Nom.starts_with("ANumero") && parametre.Nom != "ANumeroCree")
          std::memcpy(valeur.data(), &ANumero, sizeof ANumero);
        FAdresses.push_back(valeur.data());
      }
    }
  }
  // The frame points into this object, which must therefore outlive the call and any reading of
  // the result.
  TCadreAppel Cadre() const { return {FAdresses.data(), FAdresses.size()}; }
  const TRef<IResultat>& Resultat() const { return FResultat; }

 private:
  TRef<IResultat> FResultat;
  // Deques, not vectors, because emplace_back on a deque leaves earlier elements where they are. A
  // vector that grew would leave the addresses already stored dangling.
  std::deque<std::vector<uint32_t>> FTableaux;
  std::deque<std::array<uint8_t, 64>> FValeurs;
  std::vector<void*> FAdresses;
};

// Whether an operation's plain parameters may all be zero bytes (no whole row, no string).
bool ParametresSimples(const TDescripteurServiceLien& ADescripteur,
                       const TOperationLien& AOperation) {
  // The form alone rules this out, whatever its Lignes say: a zeroed block cannot stand in for the
  // model row.
  if (AOperation.Forme == TypeFormeStandard::CreationSurModele) return false;
  for (const TParametreLigneLien& ligne : AOperation.Lignes)
    if (ligne.ArticleEntier) return false;
  (void)ADescripteur;
  return true;
}

// An empty string means that nothing was raised, so comparing the return with an expected message
// also fails when the call wrongly goes through.
std::string MessageDe(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

class RegistreServicesLiens : public testing::Test {
 protected:
  RegistreServicesLiens() {
    EnregistrerServicesLiens();
    EnregistrerServicesEntreprises();
    EnregistrerServicesStages();
    EnregistrerServicesInternet();
    EnregistrerServicesPrevisionnel();
    EnregistrerServicesDeListe<TServicesDivisionsGEPMrv>();
  }
  // The body runs before any member is destroyed, so the list is emptied while the base and the
  // image its services were made on still exist.
  ~RegistreServicesLiens() override { FListe.Vider(); }

  // Must stay ahead of FImage, whose initialiser dereferences this object's base; members are
  // built in declaration order.
  essai::TBaseXiMrvEssai FEssai;
  // The image gives the base its transactions.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
};

TEST_F(RegistreServicesLiens, EachDescriptorNamesTheInterfacesOperationsInSlotOrder) {
  size_t nombre = 0;
  TServicesDecritsMrv::PourChaque([&]<class S>() {
    ++nombre;
    const TDescripteurServiceLien& descripteur = S::DescripteurStatique();
    const TTableServiceInvocable& table = descripteur.Interface();
    // The descriptor leaves out the interface's first three slots, so operation 0 is slot 3. The
    // sizes must agree before the loop below indexes the table with i + 3. A failed ASSERT returns
    // from the lambda only, and the walk goes on to the next service.
    ASSERT_EQ(table.Methodes.size(), descripteur.Operations.size() + 3) << descripteur.Classe;
    for (size_t i = 0; i < descripteur.Operations.size(); ++i)
      EXPECT_EQ(table.Methodes[i + 3].Nom, descripteur.Operations[i].Nom) << descripteur.Classe;
    // An array operation names the single-row operation it repeats, and that name must be found in
    // the same descriptor.
    for (const TOperationLien& operation : descripteur.Operations)
      if (operation.Forme == TypeFormeStandard::Tableau)
        EXPECT_NO_THROW(descripteur.Operation(operation.Unitaire)) << operation.Nom;
  });
  // Catches a service registered outside the walked list as well as a walked one that was never
  // registered.
  EXPECT_EQ(DescripteursServicesLiens().size(), nombre) << "each descriptor registered once";
}

TEST_F(RegistreServicesLiens, SlotsModesAndRowsAsReviewed) {
  std::ostringstream lu;
  TServicesDecritsMrv::PourChaque([&]<class S>() {
    // The declarations of a service that cannot be made raise here.
    TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
    const TDescripteurServiceLien& descripteur = S::DescripteurStatique();
    const TTableServiceInvocable& table = descripteur.Interface();
    lu << descripteur.Classe << ' ' << table.Nom << ' ' << table.Guid.Texte() << " 10\n";
    for (size_t slot = 3; slot < table.Methodes.size(); ++slot) {
      // One line per slot: a method Creer in slot 3 with one parameter ALien, both entering and by
      // reference at offset 8, reads "3 Creer( ALien:ER@8 )". Moving a slot, renaming a parameter
      // or changing a mode therefore shows up in the comparison.
      lu << "  " << slot << ' ' << table.Methodes[slot].Nom << '(';
      for (const TParametreTable& parametre : table.Methodes[slot].Parametres)
        lu << ' ' << parametre.Nom << ':' << Modes(parametre) << '@' << parametre.Offset;
      lu << " )\n";
    }
    for (const std::string& ligne : DeclarationsDescripteur(descripteur, *FEssai.FBase))
      lu << "  " << ligne << '\n';
  });
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/services_liens.txt");
  // The dump is written only past this point, so the committed file must exist, even if empty, for
  // a new one to be produced.
  ASSERT_TRUE(fichier);
  std::stringstream attendu;
  attendu << fichier.rdbuf();
  EXPECT_EQ(lu.str(), attendu.str());
  // What was found, to be reviewed and copied over the file after a change.
  if (lu.str() != attendu.str()) std::ofstream("services_liens.txt.lu") << lu.str();
}

// What every described service does alike, called by slot: a creation given 0 for a reference
// it must test creates nothing; a missing row is refused by each single change or deletion;
// an array of missing rows is a failure under each option.
TEST_F(RegistreServicesLiens, EachStandardFormRefusesMissingRows) {
  // This number and the next one must both be free in every table walked.
  constexpr uint32_t kManquant = 999999;
  TServicesDecritsMrv::PourChaque([&]<class S>() {
    using I = typename S::TypeInterface;
    const TRef<S> service = TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
    const TRef<I> interface = Interroger<I>(service);
    const TDescripteurServiceLien& descripteur = S::DescripteurStatique();
    const TTableServiceInvocable& table = descripteur.Interface();
    TXiClientServeur_& lignes = *descripteur.Table(*FEssai.FBase);
    for (size_t i = 0; i < descripteur.Operations.size(); ++i) {
      const TOperationLien& operation = descripteur.Operations[i];
      const TMethodeTable& methode = table.Methodes[i + 3];
      const std::string nom = std::string(descripteur.Classe) + "." + std::string(operation.Nom);
      if (!ParametresSimples(descripteur, operation)) continue;
      const auto appeler = [&](const TAppelParSlot& AAppel) {
        // The table receives an untyped pointer, so it must be taken from the interface itself and
        // not from the service object, whose address may differ.
        table.Executer(static_cast<void*>(interface.get()), static_cast<int32_t>(i + 3),
                       AAppel.Cadre());
      };
      switch (operation.Forme) {
        case TypeFormeStandard::Creation: {
          bool obligatoire = false;
          for (const TParametreLigneLien& ligne : operation.Lignes)
            obligatoire |= ligne.Teste && !ligne.ZeroAccepte && !ligne.Champ.empty();
          // Without a tested reference that refuses 0 and fills a field, a creation from zeros has
          // no refusal to show, so it is passed over.
          if (!obligatoire) break;
          const TypeListeCardinal avant = lignes.ListeNumeros();
          const size_t nombre = static_cast<size_t>(std::distance(avant.begin(), avant.end()));
          EXPECT_EQ(MessageDe([&] { appeler(TAppelParSlot(methode, 0, {}, OOT_AnnulerSiErreur)); }),
                    "Article inexistant")
              << nom;
          // The rows are counted again because a refusal could come after the row was written; the
          // message alone would not reveal it.
          const TypeListeCardinal apres = lignes.ListeNumeros();
          EXPECT_EQ(static_cast<size_t>(std::distance(apres.begin(), apres.end())), nombre) << nom;
          break;
        }
        case TypeFormeStandard::ModificationChamp:
        case TypeFormeStandard::ModificationArticle:
        case TypeFormeStandard::Suppression:
          EXPECT_EQ(MessageDe([&] {
                      appeler(TAppelParSlot(methode, kManquant, {}, OOT_AnnulerSiErreur));
                    }),
                    "Article inexistant")
              << nom;
          break;
        case TypeFormeStandard::Tableau: {
          if (operation.TableElements) break;
          const std::vector<uint32_t> tableau{kManquant, kManquant + 1};
          try {
            // Both rows are missing, yet only the first is reported: the call stops there and
            // never reaches the second.
            appeler(TAppelParSlot(methode, 0, tableau, OOT_AnnulerSiErreur));
            ADD_FAILURE() << nom << " must stop at its first failure";
          } catch (const EResultat& e) {
            EXPECT_EQ(ArticlesEnErreurDeResultat(const_cast<EResultat&>(e).GetResultat()),
                      std::vector<uint32_t>{kManquant})
                << nom;
          }
          for (const TypeOptionOperationTableau option :
               {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
            // Kept in a named object because the result is read from it after the call. Neither
            // continuing option raises: both missing numbers come back, in the order given, even
            // with the option named for returning success.
            const TAppelParSlot appel(methode, 0, tableau, option);
            appeler(appel);
            EXPECT_EQ(ArticlesEnErreurDeResultat(appel.Resultat()), tableau) << nom;
          }
          break;
        }
        default:
          break;
      }
    }
  });
}

}  // namespace
}  // namespace calvane
