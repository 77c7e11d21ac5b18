#pragma once

// The states of a connection to the data server, and what each one allows.

#include "application/connexion/EtatConnexionClient.h"

namespace calvane {

class TEtatConnexionClientQuelm : public TEtatConnexionClient {
  CALVANE_CLASSE(TEtatConnexionClientQuelm, TEtatConnexionClient)

 public:
  virtual bool EstConnecte() { return false; }
  virtual bool EstEnCoursDeConnexion() { return false; }
  virtual bool EstDeconnecte() { return false; }
  virtual bool RechercheServeurEstSuspendue() { return false; }
  virtual bool EstEnEdition() { return false; }
  virtual bool EstEnSaisieDeLogin() { return false; }
  virtual bool EstDelogueDuServeur() { return false; }
  virtual bool ConnexionAuServeurEstPrete() { return false; }
  virtual bool OnPeutRechercherServeurs() { return false; }
  virtual bool OnPeutSuspendreRechercheServeurs() { return false; }
  virtual bool OnPeutSeConnecter() { return false; }
  virtual bool OnPeutSeDeconnecter() { return false; }
  virtual bool OnPeutSeLoguer() { return false; }
  virtual bool OnPeutSeDeloguer() { return false; }
  virtual bool OnPeutActiver() { return false; }
  virtual bool OnPeutDesactiver() { return false; }
};

class TEtatEnRechercheDeServeurs : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatEnRechercheDeServeurs, TEtatConnexionClientQuelm)

 public:
  bool OnPeutSeConnecter() override { return true; }
};

class TEtatRechercheDeServeursSuspendue : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatRechercheDeServeursSuspendue, TEtatConnexionClientQuelm)

 public:
  bool OnPeutRechercherServeurs() override { return true; }
  bool OnPeutSeConnecter() override { return true; }
};

class TEtatEnCoursDeConnexion : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatEnCoursDeConnexion, TEtatConnexionClientQuelm)
};

class TEtatConnecte : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatConnecte, TEtatConnexionClientQuelm)

 public:
  bool OnPeutSeDeconnecter() override { return true; }
  bool OnPeutSeLoguer() override { return true; }
};

class TEtatDeconnecte : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatDeconnecte, TEtatConnexionClientQuelm)

 public:
  bool OnPeutRechercherServeurs() override { return true; }
  bool OnPeutSeConnecter() override { return true; }
};

class TEtatLogue : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatLogue, TEtatConnexionClientQuelm)

 public:
  bool OnPeutSeDeloguer() override { return true; }
};

class TEtatDelogue : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatDelogue, TEtatConnexionClientQuelm)
};

class TEtatBaseChargee : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatBaseChargee, TEtatConnexionClientQuelm)

 public:
  bool OnPeutSeDeloguer() override { return true; }
  bool OnPeutActiver() override { return true; }
};

class TEtatActive : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatActive, TEtatConnexionClientQuelm)
};

class TEtatDesactive : public TEtatConnexionClientQuelm {
  CALVANE_CLASSE(TEtatDesactive, TEtatConnexionClientQuelm)
};

}  // namespace calvane
