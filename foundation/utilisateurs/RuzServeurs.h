#pragma once

// Stored forms of the data servers, the secondary servers, the identity
// accounts and, from files before version 4, the server profiles that
// became data servers.

#include "foundation/utilisateurs/RuzXiBaseUtilisateurs.h"
#include "foundation/utilisateurs/XiServeurs.h"

namespace calvane {

// The data server that sends this base writes nothing of its own between
// FichierBase and ParametresPublication, nor after a data server's state in
// the state block: the record and the state entry hold these fields alone.
struct TypeRuzServeurDonnees {
  uint32_t Ident = 0;
  std::string GUID, NomSysteme, NomPublie, FichierBase;
  TypeParametresPublication ParametresPublication;
};
BOOST_DESCRIBE_STRUCT(TypeRuzServeurDonnees, (),
                      (Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication))

struct TypeRuzServeurSecondaire {
  uint32_t Ident = 0;
  std::string GUID, NomPublie;
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  uint32_t IdentServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
};
BOOST_DESCRIBE_STRUCT(TypeRuzServeurSecondaire, (),
                      (Ident, GUID, NomPublie, Genre, IdentServeurDonnees, ParametresPublication))

struct TypeRuzLiveEdu {
  uint32_t Ident = 0;
  std::string Email;
  TypeMotDePasseChiffre MotDePasse;
  std::string Guid;
  TypeEtatLiveEdu Etat = ELE_DemandeCreation;
  std::string Details;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLiveEdu, (), (Ident, Email, MotDePasse, Guid, Etat, Details))

struct TypeRuzProfilServeurAvant_4_0_0 {
  uint32_t Ident = 0;
  std::string Nom, PortTcpEcoute, BaseAssociee, PosteHote;
  uint32_t AdresseHote = 0;
  bool Iconifier = false, DemarrerEnService = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfilServeurAvant_4_0_0, (),
                      (Ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote, Iconifier,
                       DemarrerEnService))

// The run-time state travels in the state block: one entry (Ident, state)
// per row; an entry whose Ident has no row is read and ignored.
class TRuzServeurDonnees
    : public TRuzXiBaseUtilisateursType<TXiServeurDonnees, TypeRuzServeurDonnees> {
 public:
  TRuzServeurDonnees(TRuzBaseUTI& ABase, TXiServeurDonnees* AXi)
      : TRuzXiBaseUtilisateursType(ABase, "ServeurDonnees", AXi) {}
  void EcrireEtats(IFormatter& AFormateur) override;
  void LireEtats(IFormatter& AFormateur) override;

 protected:
  void DeserialiserArticle(const TypeRuzServeurDonnees& ARuz, TypeServeurDonnees& AXi,
                           TRef<IErreur>& AErreur, bool ACommande) override;
  void SerialiserArticle(const TypeServeurDonnees& AXi, TypeRuzServeurDonnees& ARuz,
                         TRef<IErreur>& AErreur, uint32_t ANumero, bool ACommande) override;
};

class TRuzServeurSecondaire
    : public TRuzXiBaseUtilisateursType<TXiServeurSecondaire, TypeRuzServeurSecondaire> {
 public:
  TRuzServeurSecondaire(TRuzBaseUTI& ABase, TXiServeurSecondaire* AXi)
      : TRuzXiBaseUtilisateursType(ABase, "ServeurSecondaire", AXi) {}
  void EcrireEtats(IFormatter& AFormateur) override;
  void LireEtats(IFormatter& AFormateur) override;

 protected:
  void DeserialiserArticle(const TypeRuzServeurSecondaire& ARuz, TypeServeurSecondaire& AXi,
                           TRef<IErreur>& AErreur, bool ACommande) override;
  void SerialiserArticle(const TypeServeurSecondaire& AXi, TypeRuzServeurSecondaire& ARuz,
                         TRef<IErreur>& AErreur, uint32_t ANumero, bool ACommande) override;
};

// The conversion shared by the stored identity-account tables.
struct TGestionRuzTableLiveEdu {
  static void DeserialiserArticle(const TypeRuzLiveEdu& ARuz, TypeLiveEdu& AXi,
                                  TRef<IErreur>& AErreur);
  static void SerialiserArticle(const TypeLiveEdu& AXi, TypeRuzLiveEdu& ARuz,
                                TRef<IErreur>& AErreur);
};

class TRuzLiveEduUTI : public TRuzXiBaseUtilisateursType<TXiLiveEdu, TypeRuzLiveEdu> {
 public:
  TRuzLiveEduUTI(TRuzBaseUTI& ABase, TXiLiveEdu* AXi)
      : TRuzXiBaseUtilisateursType(ABase, "LiveEdu", AXi) {}

 protected:
  void DeserialiserArticle(const TypeRuzLiveEdu& ARuz, TypeLiveEdu& AXi, TRef<IErreur>& AErreur,
                           bool) override {
    TGestionRuzTableLiveEdu::DeserialiserArticle(ARuz, AXi, AErreur);
  }
  void SerialiserArticle(const TypeLiveEdu& AXi, TypeRuzLiveEdu& ARuz, TRef<IErreur>& AErreur,
                         uint32_t, bool) override {
    TGestionRuzTableLiveEdu::SerialiserArticle(AXi, ARuz, AErreur);
  }
};

// Server profiles of a file before version 4, read only: each becomes a data
// server (the single one in single-server mode) and the translation of its
// Ident is recorded for the assignments.
class TRuzProfilServeurAvant_4_0_0 : public TRuzXi {
 public:
  static constexpr const char* kTranslateur = "ProfilServeurEnServeurDonnees";

  explicit TRuzProfilServeurAvant_4_0_0(TRuzBaseUTI& ABase);

 protected:
  void EcrireLigne(IFormatter& AFormateur) override {
    EcrireEnregistrement(AFormateur, &FRuz, InfoType<TypeRuzProfilServeurAvant_4_0_0>());
  }
  void LireLigne(IFormatter& AFormateur) override {
    FRuz = TypeRuzProfilServeurAvant_4_0_0{};
    LireEnregistrement(AFormateur, &FRuz, InfoType<TypeRuzProfilServeurAvant_4_0_0>());
  }
  std::vector<uint32_t> NumerosArticles() override { return {}; }
  uint32_t GetCompteurIdent() override { return 0; }
  void SetCompteurIdent(uint32_t) override {}
  void ArticleVersRuz(uint32_t, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) override;

 private:
  TRuzBaseUTI& FBase;
  TypeRuzProfilServeurAvant_4_0_0 FRuz;
};

// Registers the stored tables of identity accounts, server profiles (files
// before version 4, with their translator), data servers and secondary servers.
void InstancierRuzServeurs(TRuzBaseUTI& ABase);

}  // namespace calvane
