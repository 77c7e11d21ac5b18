#pragma once

// The stored form of the table "PERSONNEL", the non-teaching staff: the
// current record, the readers of the three older forms and the staff rows a
// new base starts with.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

// The two enumerations are stored on four bytes and read from their low byte.
struct TypeRuzPersonnel {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentFonction = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentCopieUtilisateur = 0;
  uint32_t EtatLienUtilisateur = 0;
  uint32_t IdentFichierExternePhoto = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPersonnel, (),
                      (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                       IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentAuthentifiantImportENT, IdentCoordonnees, IdentAutorisation,
                       AutoriseSanction, PresidentConseil, DestinataireInfosGenerales,
                       DestinataireInfosParent, IdentLiveEdu, IdentCopieUtilisateur,
                       EtatLienUtilisateur, IdentFichierExternePhoto))

// Bases below 21: no import login, LiveEdu identity, user copy, link state
// nor photo.
struct TypeRuzPersonnelAvant21 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentFonction = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPersonnelAvant21, (),
                      (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                       IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                       DestinataireInfosGenerales, DestinataireInfosParent))

// Bases 21.x: no import login nor photo.
struct TypeRuzPersonnelAvant22 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentFonction = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentCopieUtilisateur = 0;
  uint32_t EtatLienUtilisateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPersonnelAvant22, (),
                      (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                       IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                       DestinataireInfosGenerales, DestinataireInfosParent, IdentLiveEdu,
                       IdentCopieUtilisateur, EtatLienUtilisateur))

// Bases 22.x: no import login.
struct TypeRuzPersonnelAvant23 {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t IdentCivilite = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentFonction = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
  uint32_t IdentLiveEdu = 0;
  uint32_t IdentCopieUtilisateur = 0;
  uint32_t EtatLienUtilisateur = 0;
  uint32_t IdentFichierExternePhoto = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPersonnelAvant23, (),
                      (Ident, OrigineCreation, IdentCivilite, Nom, Prenom, IdentFonction,
                       IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentCoordonnees, IdentAutorisation, AutoriseSanction, PresidentConseil,
                       DestinataireInfosGenerales, DestinataireInfosParent, IdentLiveEdu,
                       IdentCopieUtilisateur, EtatLienUtilisateur, IdentFichierExternePhoto))

class TRuzPersonnel : public TRuzXiMrvType<TXiPersonnel, TypeRuzPersonnel> {
  CALVANE_CLASSE(TRuzPersonnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPersonnel& ARuz, TypePersonnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePersonnel& AArticle, TypeRuzPersonnel& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

#define CALVANE_LECTEUR_PERSONNEL(CLASSE, RECORD)                                   \
  class CLASSE : public TRuzXiMrvTypeAncien<TXiPersonnel, RECORD> {                 \
    CALVANE_CLASSE(CLASSE, TRuzXiMrv)                                               \
                                                                                    \
   public:                                                                          \
    using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;                                 \
                                                                                    \
   protected:                                                                       \
    void RuzVersArticle(const RECORD& ARuz, TypePersonnel& AArticle, uint8_t AMode, \
                        TRef<IErreur>& AErreur) override;                           \
  };

CALVANE_LECTEUR_PERSONNEL(TRuzPersonnelAvant21, TypeRuzPersonnelAvant21)
CALVANE_LECTEUR_PERSONNEL(TRuzPersonnelAvant22, TypeRuzPersonnelAvant22)
CALVANE_LECTEUR_PERSONNEL(TRuzPersonnelAvant23, TypeRuzPersonnelAvant23)

#undef CALVANE_LECTEUR_PERSONNEL

// What the default staff rows ask of the staff service: asked of the base's
// service when the base lists one; otherwise a new staff member is created on
// the table itself with its two mandatory login accounts (the default login
// of its name, a drawn ENT login, a generated password). Each request is
// recorded.
class TServicesPersonnelsLocaux {
 public:
  TServicesPersonnelsLocaux(TBaseXi& ABase, TXiPersonnel& APersonnels,
                            TXiAuthentifiant& AAuthentifiants)
      : FBase(ABase), FPersonnels(APersonnels), FAuthentifiants(AAuthentifiants) {}

  // The new staff member's number; raises when the base has no configuration
  // or no free login.
  uint32_t Creer(const std::string& ANom, const std::string& APrenom);
  void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction);

  // "Creer n" and "ModifierFonction n f" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TBaseXi& FBase;
  TXiPersonnel& FPersonnels;
  TXiAuthentifiant& FAuthentifiants;
  std::vector<std::string> FJournal;
};

// Gives a base whose staff table was empty its five predefined staff rows.
class TGestionnaireArticlesInitiauxPersonnel : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxPersonnel(TBaseXi& ABase, TXiPersonnel& ATable,
                                         TXiFonctionPersonnel& AFonctions,
                                         TXiAuthentifiant& AAuthentifiants)
      : FTable(ATable), FFonctions(AFonctions), FServices(ABase, ATable, AAuthentifiants) {}

  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);

  TServicesPersonnelsLocaux& Services() { return FServices; }

 private:
  TXiPersonnel& FTable;
  TXiFonctionPersonnel& FFonctions;
  TServicesPersonnelsLocaux FServices;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiPersonnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the names of the default staff rows in the string table.
void EnregistrerRuzTableMrv_Personnel();

}  // namespace calvane
