// The meeting sessions a teacher is told of at login, through the listener.

#include <gtest/gtest.h>

#include <string>

#include "application/tests/serveur/EspacesServeurHttpEssai.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"

namespace calvane::espaces_essai {
namespace {

class SessionsRencontresEspaces : public EspacesApplicationServeurHttpBaseDemo {
 protected:
  SessionsRencontresEspaces() { FOptionsDonnees = {"--base-demo-rencontres"}; }
};

// A session's label typed with blanks around it reaches the teacher's login without them,
// followed by its day.
TEST_F(SessionsRencontresEspaces, ATeachersLoginNamesHisSessionsWithoutTheBlanksTypedAround) {
  auto& sessions = TableDeBase<TXiSessionRencontre>(*FBaseServeur);
  uint32_t reunion = 0;
  for (uint32_t numero : sessions)
    if (sessions.Donnees(numero).Libelle == "Réunion des 4e") reunion = numero;
  ASSERT_NE(reunion, 0u);
  TypeSessionRencontre session = sessions.Donnees(reunion);
  session.Libelle = "  Réunion des 4e \t";
  sessions.Modifier(reunion, session);

  boost::json::object reponse;
  AvecNavigateur([&] {
    TClientEssai navigateur;
    reponse = SeConnecter(navigateur, "professeur.html", "jean.dupont", "jean.dupontDemo3");
  });
  ASSERT_TRUE(reponse.contains("listeSessions")) << boost::json::serialize(reponse);
  const boost::json::array& liste = reponse.at("listeSessions").as_array();
  ASSERT_EQ(liste.size(), 1u);
  const std::string libelle(liste.at(0).at("L").as_string());
  EXPECT_EQ(libelle.rfind("Réunion des 4e du ", 0), 0u) << libelle;
}

}  // namespace
}  // namespace calvane::espaces_essai
