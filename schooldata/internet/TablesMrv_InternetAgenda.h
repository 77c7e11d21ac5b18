#pragma once

// The agenda of the web spaces (events published to audiences, with attached
// documents, possibly standing for a class council or a meeting) and the
// canteen menus (the meals of a day and their dishes).

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;

class TXiDocJointEtablissement;

enum TypeGenreInternetEvenement : uint8_t { GIE_Autres, GIE_ConseilDeClasse, GIE_Rencontre };
BOOST_DESCRIBE_ENUM(TypeGenreInternetEvenement, GIE_Autres, GIE_ConseilDeClasse, GIE_Rencontre)

enum TypeGenrePlat : uint8_t { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
BOOST_DESCRIBE_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)

struct TypeInternetEvenement {
  uint32_t Ident = 0;
  std::string Titre;
  double DateDeDebut = 0;
  double DateDeFin = 0;
  double HeureDeDebut = 0;
  double HeureDeFin = 0;
  bool SansHoraire = false;
  int32_t Couleur = 0;
  std::string Commentaire;
  bool Publie = false;
  TypeGenreInternetEvenement Genre = GIE_Autres;
  uint32_t IdentZAVSession = 0;
  TypeListeInternetPublics ListePublics;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  bool Verrouille = false;
  uint32_t NumeroRessourceAgenda = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInternetEvenement, (),
                      (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                       Couleur, Commentaire, Publie, Genre, IdentZAVSession, ListePublics,
                       GenreIndividu, NumeroIndividu, Verrouille, NumeroRessourceAgenda))

class TXiInternetEvenement : public TXiMrv<TypeInternetEvenement> {
  CALVANE_CLASSE(TXiInternetEvenement, TXiMrv<TypeInternetEvenement>)

 public:
  TXiInternetEvenement();

  void DeclarerReferencements() override;

  // The events of that kind standing for the council or meeting.
  std::vector<uint32_t> EvenementsDeRessource(uint32_t ARessource,
                                              TypeGenreInternetEvenement AGenre);
  std::vector<uint32_t> EvenementsDAuteur(uint32_t ANumeroIndividu,
                                          TypeGenreIndividuAuteur AGenreIndividu);
  // By first day.
  std::vector<uint32_t> EvenementsDeGenre(TypeGenreInternetEvenement AGenre);
  // 0 when the event is missing.
  uint32_t RessourceAgenda(uint32_t AEvenement) const;
  bool EstEvenementConseil(uint32_t AEvenement) const;
  bool AvecRessourceAgenda(uint32_t AEvenement) const;
  bool EstAuteur(uint32_t AEvenement, TypeGenreIndividuAuteur AGenreIndividu,
                 uint32_t ANumeroIndividu) const;
  // What the events of class councils are shown with.
  static TColor CouleurConseilDeClasse();
  static std::string TitreConseilDeClasse();

 private:
  TIndex* FIndexDebut;
  TIndex* FIndexGenreDebut;
  TIndex* FIndexSessionZAV;
  TIndex* FIndexRessource;
  TIndex* FIndexAuteur;
};

struct TypeInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetEvenement = 0;
  uint32_t NumeroPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
};
BOOST_DESCRIBE_STRUCT(TypeInternetRelationEvenementPublic, (),
                      (Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic))

class TXiInternetRelationEvenementPublic : public TXiMrv<TypeInternetRelationEvenementPublic> {
  CALVANE_CLASSE(TXiInternetRelationEvenementPublic, TXiMrv<TypeInternetRelationEvenementPublic>)

 public:
  TXiInternetRelationEvenementPublic();

  std::vector<uint32_t> RelationsDePublic(uint32_t APublic, TypeGenreInternetPublic AGenre);
  std::vector<uint32_t> RelationsDEvenement(uint32_t AEvenement);
  std::vector<uint32_t> RelationsDEvenementParGenre(uint32_t AEvenement,
                                                    TypeGenreInternetPublic AGenre);
  // 0 when the row is missing.
  uint32_t PublicDeRelation(uint32_t ARelation) const;
  // The classes the event is addressed to.
  TypeEnsembleCardinal ClassesDEvenement(uint32_t AEvenement);

 private:
  TIndex* FIndexEvenement;
  TIndex* FIndexPublic;
};

struct TypeInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetEvenement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInternetRelationEvenementDocJointEtablissement, (),
                      (Ident, NumeroDocJointEtablissement, NumeroInternetEvenement))
TReferences<
    TReference<&TypeInternetRelationEvenementDocJointEtablissement::NumeroDocJointEtablissement,
               TXiDocJointEtablissement>,
    TReference<&TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement,
               TXiInternetEvenement>>
ReferencesArticle(const TypeInternetRelationEvenementDocJointEtablissement*);

class TXiInternetRelationEvenementDocJointEtablissement
    : public TXiMrv<TypeInternetRelationEvenementDocJointEtablissement> {
  CALVANE_CLASSE(TXiInternetRelationEvenementDocJointEtablissement,
                 TXiMrv<TypeInternetRelationEvenementDocJointEtablissement>)

 public:
  static std::unique_ptr<TXiInternetRelationEvenementDocJointEtablissement> CreerDansBase(
      TBaseXi& ABase);
  TXiInternetRelationEvenementDocJointEtablissement(TXiDocJointEtablissement& ADocuments,
                                                    TXiInternetEvenement& AEvenements);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ADocJoint, uint32_t AEvenement);
  std::vector<uint32_t> RelationsDeDocument(uint32_t ADocJoint);
  std::vector<uint32_t> RelationsDEvenement(uint32_t AEvenement);

 private:
  TXiDocJointEtablissement& FDocuments;
  TXiInternetEvenement& FEvenements;
  TIndex* FIndexDocumentEvenement;
  TIndex* FIndexEvenement;
};

struct TypeInternetAliment {
  uint32_t Ident = 0;
  std::string Nom;
  TypeGenrePlat Plat = Entree;
};
BOOST_DESCRIBE_STRUCT(TypeInternetAliment, (), (Ident, Nom, Plat))

class TXiInternetAliment : public TXiMrv<TypeInternetAliment> {
  CALVANE_CLASSE(TXiInternetAliment, TXiMrv<TypeInternetAliment>)

 public:
  TXiInternetAliment();

 private:
  TIndex* FIndexNom;
};

struct TypeInternetRepas {
  uint32_t Ident = 0;
  double Date = 0;
  std::string Nom;
  bool Publie = false;
};
BOOST_DESCRIBE_STRUCT(TypeInternetRepas, (), (Ident, Date, Nom, Publie))

class TXiInternetRepas : public TXiMrv<TypeInternetRepas> {
  CALVANE_CLASSE(TXiInternetRepas, TXiMrv<TypeInternetRepas>)

 public:
  TXiInternetRepas();

  // The meal of exactly that date and time; 0 when none.
  uint32_t RepasDeDate(double ADate);

 private:
  TIndex* FIndexDate;
};

struct TypeInternetRelationRepasAliment {
  uint32_t Ident = 0;
  uint32_t NumeroInternetRepas = 0;
  uint32_t NumeroInternetAliment = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInternetRelationRepasAliment, (),
                      (Ident, NumeroInternetRepas, NumeroInternetAliment))
TReferences<
    TReference<&TypeInternetRelationRepasAliment::NumeroInternetRepas, TXiInternetRepas>,
    TReference<&TypeInternetRelationRepasAliment::NumeroInternetAliment, TXiInternetAliment>>
ReferencesArticle(const TypeInternetRelationRepasAliment*);

class TXiInternetRelationRepasAliment : public TXiMrv<TypeInternetRelationRepasAliment> {
  CALVANE_CLASSE(TXiInternetRelationRepasAliment, TXiMrv<TypeInternetRelationRepasAliment>)

 public:
  static std::unique_ptr<TXiInternetRelationRepasAliment> CreerDansBase(TBaseXi& ABase);
  TXiInternetRelationRepasAliment(TXiInternetAliment& AAliments, TXiInternetRepas& ARepas);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeRepas(uint32_t ARepas);
  std::vector<uint32_t> RelationsDAliment(uint32_t AAliment);
  // By food number.
  std::vector<uint32_t> AlimentsDeRepas(uint32_t ARepas);
  // A food that is not a live row raises EExceptionArticleInexistant.
  std::vector<uint32_t> AlimentsDeRepasEtPlat(uint32_t ARepas, TypeGenrePlat APlat);

 private:
  TXiInternetAliment& FAliments;
  TXiInternetRepas& FRepas;
  TIndex* FIndexRepasAliment;
  TIndex* FIndexAlimentRepas;
};

// The texts of the agenda's tables.
void EnregistrerChainesInternetAgenda();

}  // namespace calvane
