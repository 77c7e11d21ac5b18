#pragma once

// External files: documents the base refers to (photos, attachments...) that
// live in folders on disk, one folder per kind of file.

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/fichiers/I_ConfigurationFichierExterne.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TMemoryStream;

struct TypeFichierExterne {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  std::string CheminRelatif;  // relative to the kind's root folder
  int64_t Taille = 0;
  std::string Checksum;  // MD5, 32 upper-case hexadecimal digits
};
BOOST_DESCRIBE_STRUCT(TypeFichierExterne, (), (Ident, Genre, CheminRelatif, Taille, Checksum))

// The files of a base that the data server holds, kept on this side.
struct TCacheFichiersExternes {
  std::string FCheminFichierBase;
};

class TXiFichierExterne : public TXiMrv<TypeFichierExterne> {
  CALVANE_CLASSE(TXiFichierExterne, TXiMrv<TypeFichierExterne>)

 public:
  TXiFichierExterne();

  // The configuration is made on first use by the instantiator given here (none: a plain
  // configuration that DeclarerGenre fills).
  void SetInstanciateurConfiguration(
      TRef<IInstanciateurConfigurationFichierExterne> AInstanciateur);
  IConfigurationFichierExterne& Configuration() const;
  // Passed to the configuration, which rebuilds its kinds.
  void InitialiserConfiguration(const std::string& ATexte);
  // Where the previous contents of the files wait until the changes are final.
  std::string GetRepertoireTransaction() const {
    return Configuration().GetRepertoireTransaction();
  }

  // Given by the base's external-file configuration.
  void DeclarerGenre(TInfosGenreFichierExterne AInfos);
  // The root folder of a kind; empty for a kind the configuration does not know.
  std::string GetRepertoireRacine(int32_t AGenre) const;
  // The kind's sub-folder under its main root; empty for a kind the configuration does not know.
  std::string GetSousRepertoireGenre(int32_t AGenre) const;
  // Whether the configuration gives the kind that option.
  bool GenreAvecOption(uint32_t AGenre, TypeOptionGenreFichierExterne AOption) const;
  // The kinds with that option, in increasing order.
  std::vector<uint32_t> GenresAvecOption(TypeOptionGenreFichierExterne AOption) const;

  void SetRepertoireRollBack(std::string ARepertoire) {
    Configuration().SetRepertoireTransaction(std::move(ARepertoire));
  }
  std::string GetRepertoireRollBack() const { return GetRepertoireTransaction(); }

  TIndex* IndexGenreChemin() const { return FIndexGenreChemin; }

  // The row of that kind and relative path; 0 when none.
  uint32_t ChercherParNom(int32_t AGenre, std::string_view ACheminRelatif);
  bool ExisteParNom(int32_t AGenre, std::string_view ACheminRelatif) {
    return ChercherParNom(AGenre, ACheminRelatif) != 0;
  }
  bool NumeroParNom(int32_t AGenre, std::string_view ACheminRelatif, uint32_t& ANumero) {
    ANumero = ChercherParNom(AGenre, ACheminRelatif);
    return ANumero != 0;
  }
  bool NomFichierEgal(uint32_t ANumero, std::string_view ACheminRelatif) const;

  // Relative paths come from base rows: one that is empty, absolute or climbs
  // with ".." would leave the kind's folder and is refused.
  static bool CheminRelatifAccepte(std::string_view ACheminRelatif);
  // ARacine joined with the relative path (backslashes read as separators);
  // raises for a path CheminRelatifAccepte refuses.
  static std::string JoindreChemin(const std::string& ARacine, std::string_view ACheminRelatif);
  // The physical file of a row; raises for a missing row, an unknown kind or
  // a refused path.
  std::string CheminPhysique(uint32_t ANumero) const;

  // The row's kind; 0 without row.
  uint32_t GetGenre(uint32_t ANumero) const;
  // The last part of the row's relative path; empty without row.
  std::string GetNomFichier(uint32_t ANumero) const;
  // The main root of a kind; empty for a kind the configuration does not know.
  std::string GetRepertoireRacinePrincipal(int32_t AGenre) const;
  // The kind's root joined with the row's path; empty without row, for an unknown kind or a
  // refused path (extended-length names do not exist here: AEtendu changes nothing).
  std::string GetCheminComplet(uint32_t ANumero, bool AEtendu = false) const;
  // The row's path, or the kind's sub-folder joined with it; empty without row.
  std::string GetCheminRelatif(uint32_t ANumero, bool AAvecSousRepertoire) const;
  // The kind's rows in (kind, path) order.
  std::vector<uint32_t> GetArticlesDuGenre(uint32_t AGenre) const;
  bool EstASynchroniser(uint32_t ANumero) const;
  bool ExisteGenreASynchroniser() const;
  // Whether new values of a row call for its content: always for a new row, never when size
  // and checksum are unchanged, otherwise only when the new values describe a content.
  bool DoitEtreTransfere(uint32_t ANumero, const TypeFichierExterne& ANouveau) const;
  // Whether the new values move the row's file (paths compared without regard to case).
  bool CheminModifie(uint32_t ANumero, const TypeFichierExterne& ANouveau) const;

  bool FichierPhysiqueExiste(uint32_t ANumero) const;
  // AIdentique: the file exists with the recorded size and checksum; false
  // when the file could not be read.
  bool FichierPhysiqueAJour(uint32_t ANumero, bool& AIdentique) const;
  bool FichierPhysiquePresent(uint32_t ANumero) const;
  // The whole file, position 0; raises a TResultatFichierExterne (in an EResultat) when the
  // row is missing, the file cannot be read or does not match its size and checksum.
  std::unique_ptr<TMemoryStream> LireFluxFichier(uint32_t ANumero) const;

  // MD5 of the bytes, 32 upper-case hexadecimal digits.
  static std::string ChecksumOctets(std::string_view AOctets);

  // The file of the base these rows belong to: its external files are placed
  // beside it. Given again whenever the base is renamed.
  void SetNomFichierBase(std::string ANomFichierBase) {
    FNomFichierBase = std::move(ANomFichierBase);
  }
  const std::string& GetNomFichierBase() const { return FNomFichierBase; }

  // The cache that keeps the files fetched from the data server, attached
  // with the path of the base image file; a new one replaces the previous.
  void AttacherCacheFichiersExternes(std::string ACheminFichierBase);
  // Null while none is attached.
  const TCacheFichiersExternes* CacheFichiersExternes() const { return FCache.get(); }

 private:
  std::unique_ptr<TCacheFichiersExternes> FCache;
  std::string FNomFichierBase;
  TIndex* FIndexGenreChemin;
  TRef<IInstanciateurConfigurationFichierExterne> FInstanciateur;
  mutable TRef<IConfigurationFichierExterne> FConfiguration;
};

}  // namespace calvane
