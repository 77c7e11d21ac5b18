// The slots of the sanction, lateness, pupil-link, web-space, SMS and letter services, which travel
// on the wire, against the committed list: each interface's GUID, then each method's slot, name,
// special authorisations, and each parameter's modes and frame offset.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/invocation/TableServiceInvocable.h"
#include "services/courriers/ServiceMrv_MailType.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/courriers/ServiceSMSEnvoyeCP.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/interfaces/internet/ServicesInternetMenus.h"
#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"
#include "services/interfaces/viescolaire/ServiceRelationSanctionSanctionsPrecedentes.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/messages/ServiceCP_SMSType.h"
#include "services/messages/ServiceMrv_SMSType.h"
#include "services/viescolaire/ServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/courriers/ServiceLettreType.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/tables/internet/ServiceInternetCategorie.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"

namespace calvane {
namespace {

// Turns the invocation table of each listed interface into text and compares the whole with a list
// kept on disk, so that a slot, name, mode or offset that moves appears as a difference in the
// text. Modes writes the letters of one parameter, Decrire describes one interface, and the test
// joins the descriptions in the order of its own array, which the stored file must follow.
std::string Modes(const TParametreTable& AParametre) {
  // The letters come in the fixed order E, S, R, whatever the order in which the modes were
  // declared. A parameter with none of them is written with nothing between ":" and "@".
  std::string modes;
  if (AParametre.Modes.Contient(mpEntrant)) modes += "E";
  if (AParametre.Modes.Contient(mpSortant)) modes += "S";
  if (AParametre.Modes.Contient(mpParReference)) modes += "R";
  return modes;
}

// An input parameter P at offset 8 of a method M in slot 3 gives the line "  3 M( P:E@8 )"; a
// method without parameters gives "M( )".
std::string Decrire(const TTableServiceInvocable& ATable) {
  std::string texte = ATable.Nom + " " + ATable.Guid.Texte() + "\n";
  // Slots 0 to 2 are left out, and the number written is the index in Methodes, so the first
  // method line starts at 3. A table with no further slot gives its heading alone.
  for (size_t slot = 3; slot < ATable.Methodes.size(); ++slot) {
    const TMethodeTable& methode = ATable.Methodes[slot];
    texte += "  " + std::to_string(slot) + " " + methode.Nom + "(";
    for (const TParametreTable& parametre : methode.Parametres)
      texte +=
          " " + parametre.Nom + ":" + Modes(parametre) + "@" + std::to_string(parametre.Offset);
    texte += " )";
    // Written when not zero, so a line that ends at the parenthesis means a method without special
    // authorisations.
    if (methode.AutorisationsSpeciales != 0)
      texte += " " + std::to_string(methode.AutorisationsSpeciales);
    texte += "\n";
  }
  return texte;
}

TEST(InterfacesSanctionsInternetSMS, SlotsMatchTheCommittedList) {
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) +
                        "/messages/InterfacesSanctionsInternetSMS.txt");
  ASSERT_TRUE(fichier) << "committed list missing";
  std::stringstream attendu;
  // The whole file is read as it stands, so the comparison also covers blanks, line ends and the
  // final newline.
  attendu << fichier.rdbuf();
  std::string obtenu;
  // The order here is part of the expected text: adding, removing or moving an entry needs the
  // same change in the stored list.
  for (const TTableServiceInvocable* table : {
           &IServiceSanction::Table(),
           &IServiceRelationSanctionSanctionsPrecedentes::Table(),
           &IServiceRetard::Table(),
           &IServiceRelationRessourceEleveMrv::Table(),
           &IServiceRelationSymptomeMedicalPassageInfirmerie::Table(),
           &IServiceSMSEnvoyeCP::Table(),
           &IServiceSMSEnvoye::Table(),
           &IServiceSMSTypeCP::Table(),
           &IServiceSMSType::Table(),
           &IServiceInternetEvenement::Table(),
           &IServiceInternetRelationEvenementPublic::Table(),
           &IServiceInternetRelationActualitePublic::Table(),
           &IServiceInternetInfosDiverses::Table(),
           &IServiceInternetCategorie::Table(),
           &IServiceInternetCategorieServeur::Table(),
           &IServiceInternetRepas::Table(),
           &IServiceInternetAliment::Table(),
           &IServiceInternetRelationRepasAliment::Table(),
           &IServiceInternetEnumere::Table(),
           &IServiceInternetListeReponse::Table(),
           &IServiceInternetReponseQuest::Table(),
           &IServiceLettreTypeServeur::Table(),
           &IServiceLettreTypeCP::Table(),
           &IServiceLettreType::Table(),
           &IServiceLettreEnvoyeeServeur::Table(),
           &IServiceLettreEnvoyeeCP::Table(),
           &IServiceLettreEnvoyee::Table(),
           &IServiceLettreEnvoyeeLocal::Table(),
           &IServiceMailTypeCP::Table(),
           &IServiceMailType::Table(),
       })
    obtenu += Decrire(*table);
  // EXPECT lets the test go on after a difference, so the text found still gets written below.
  EXPECT_EQ(obtenu, attendu.str());
  // What was found, to be reviewed and copied over the file after a change.
  if (obtenu != attendu.str()) std::ofstream("InterfacesSanctionsInternetSMS.txt.lu") << obtenu;
}

}  // namespace
}  // namespace calvane
