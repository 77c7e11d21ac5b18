#pragma once

// The stored form of the agenda of the web spaces (events, with two older
// records, their audiences and attached documents) and of the canteen menus
// (dishes, meals and the dishes of a meal).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// Bases below 21: no author, no lock, no agenda resource.
struct TypeRuzInternetEvenementAvant21_0_0 {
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
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetEvenementAvant21_0_0, (),
                      (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                       Couleur, Commentaire, Publie, Genre, IdentZAVSession, ListePublics))

// Bases from 21 to below 24: no agenda resource.
struct TypeRuzInternetEvenementAvant24_0_0 {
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
  uint32_t IdentIndividu = 0;
  bool Verrouille = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetEvenementAvant24_0_0, (),
                      (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                       Couleur, Commentaire, Publie, Genre, IdentZAVSession, ListePublics,
                       GenreIndividu, IdentIndividu, Verrouille))

struct TypeRuzInternetEvenement {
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
  uint32_t IdentIndividu = 0;
  bool Verrouille = false;
  uint32_t IdentRessourceAgenda = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetEvenement, (),
                      (Ident, Titre, DateDeDebut, DateDeFin, HeureDeDebut, HeureDeFin, SansHoraire,
                       Couleur, Commentaire, Publie, Genre, IdentZAVSession, ListePublics,
                       GenreIndividu, IdentIndividu, Verrouille, IdentRessourceAgenda))

struct TypeRuzInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t IdentInternetEvenement = 0;
  uint32_t IdentPublic = 0;
  TypeGenreInternetPublic GenrePublic = InternetPublic_Classe;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetRelationEvenementPublic, (),
                      (Ident, IdentInternetEvenement, IdentPublic, GenrePublic))

struct TypeRuzInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t IdentDocJointEtablissement = 0;
  uint32_t IdentInternetEvenement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetRelationEvenementDocJointEtablissement, (),
                      (Ident, IdentDocJointEtablissement, IdentInternetEvenement))

using TypeRuzInternetAliment = TypeInternetAliment;
using TypeRuzInternetRepas = TypeInternetRepas;

struct TypeRuzInternetRelationRepasAliment {
  uint32_t Ident = 0;
  uint32_t IdentInternetRepas = 0;
  uint32_t IdentInternetAliment = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInternetRelationRepasAliment, (),
                      (Ident, IdentInternetRepas, IdentInternetAliment))

#define CALVANE_RUZ_INTERNET_AGENDA(NomClasse, Xi, Ruz, Article)                             \
  class NomClasse : public TRuzXiMrvType<Xi, Ruz> {                                          \
    CALVANE_CLASSE(NomClasse, TRuzXiMrv)                                                     \
                                                                                             \
   public:                                                                                   \
    using TRuzXiMrvType::TRuzXiMrvType;                                                      \
                                                                                             \
   protected:                                                                                \
    void RuzVersArticle(const Ruz& ARuz, Article& AArticle, uint8_t AMode,                   \
                        TRef<IErreur>& AErreur) override;                                    \
    void ArticleVersRuz(const Article& AArticle, Ruz& ARuz, uint8_t AMode, uint32_t ANumero, \
                        TRef<IErreur>& AErreur) override;                                    \
  }

CALVANE_RUZ_INTERNET_AGENDA(TRuzInternetEvenement, TXiInternetEvenement, TypeRuzInternetEvenement,
                            TypeInternetEvenement);
CALVANE_RUZ_INTERNET_AGENDA(TRuzInternetEvenementAvant24_0_0, TXiInternetEvenement,
                            TypeRuzInternetEvenementAvant24_0_0, TypeInternetEvenement);
CALVANE_RUZ_INTERNET_AGENDA(TRuzInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic,
                            TypeRuzInternetRelationEvenementPublic,
                            TypeInternetRelationEvenementPublic);

#undef CALVANE_RUZ_INTERNET_AGENDA

class TRuzInternetRelationEvenementDocJointEtablissement
    : public TRuzXiMrvGenerique<TXiInternetRelationEvenementDocJointEtablissement,
                                TypeRuzInternetRelationEvenementDocJointEtablissement> {
  CALVANE_CLASSE(TRuzInternetRelationEvenementDocJointEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzInternetAliment : public TRuzXiMrvGenerique<TXiInternetAliment, TypeRuzInternetAliment> {
  CALVANE_CLASSE(TRuzInternetAliment, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzInternetRepas : public TRuzXiMrvGenerique<TXiInternetRepas, TypeRuzInternetRepas> {
  CALVANE_CLASSE(TRuzInternetRepas, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzInternetRelationRepasAliment
    : public TRuzXiMrvGenerique<TXiInternetRelationRepasAliment,
                                TypeRuzInternetRelationRepasAliment> {
  CALVANE_CLASSE(TRuzInternetRelationRepasAliment, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzInternetEvenementAvant21_0_0
    : public TRuzXiMrvTypeAncien<TXiInternetEvenement, TypeRuzInternetEvenementAvant21_0_0> {
  CALVANE_CLASSE(TRuzInternetEvenementAvant21_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzInternetEvenementAvant21_0_0& ARuz,
                      TypeInternetEvenement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiInternetEvenement*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);
TRuzInternetRelationEvenementPublic RuzDeTable(const TXiInternetRelationEvenementPublic*);
TRuzInternetRelationEvenementDocJointEtablissement RuzDeTable(
    const TXiInternetRelationEvenementDocJointEtablissement*);
TRuzInternetAliment RuzDeTable(const TXiInternetAliment*);
TRuzInternetRepas RuzDeTable(const TXiInternetRepas*);
TRuzInternetRelationRepasAliment RuzDeTable(const TXiInternetRelationRepasAliment*);

void EnregistrerRuzTablesMrv_InternetAgenda();

}  // namespace calvane
