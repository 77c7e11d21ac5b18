#pragma once

// The base's external-file service: every operation that creates, changes,
// renames or deletes an external file keeps the row and its physical file
// together. The operations are listed in their slot order, which is their
// method number. Contents travel as the file's whole bytes.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

class TMemoryStream;

struct IServiceFichierExterne : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  // 0. A new row of kind AGenre and its file written from the bytes. A path of
  // 260 characters or more, or a name a row of the kind already holds (case
  // ignored), is refused before anything is written.
  virtual void CreerFichier(const std::string& ANomFichierRelatif, uint32_t AGenre,
                            const std::string& AOctets, uint32_t& ANumeroCree) = 0;
  // 1. A row for a file already in the folder of kind AGenre: its path relative
  // to that folder, its size and its MD5 checksum (32 hexadecimal digits).
  virtual void CreerEnregistrement(const std::string& ANomFichierRelatif, uint32_t AGenre,
                                   int64_t ATaille, const std::string& ACheckSum,
                                   uint32_t& ANumeroCree) = 0;
  // 2. The row of a file already on disk; nothing (ANumeroCree untouched) when
  // there is no file at that path.
  virtual void CreerEnregistrementFichier(const std::string& ANomFichierRelatif, uint32_t AGenre,
                                          const std::string& AOctets, uint32_t& ANumeroCree) = 0;
  // 3. Changes the row's relative path; with ARenommageFichierPhysique the file
  // moves too, and a failed move leaves the row as it was.
  virtual void ModifierNomFichier(uint32_t ANumeroFichierExterne,
                                  const std::string& ANomFichierRelatif,
                                  bool ARenommageFichierPhysique) = 0;
  // 4. Writes the bytes as the row's file, replacing any; the row's size and
  // checksum follow unless only the file is to be written.
  virtual void ModifierFichier(uint32_t ANumeroFichierExterne, const std::string& AOctets,
                               bool AFichierPhysiqueSeulement) = 0;
  // 5. Records the bytes' size and checksum in the row; writes no file.
  virtual bool ModifierEnregistrement(uint32_t ANumeroFichierExterne,
                                      const std::string& AOctets) = 0;
  // 6. Moves a file within the root folder of its kind; false when it failed.
  virtual bool RenommerFichierPhysique(const std::string& AAncienFichierRelatif,
                                       const std::string& ANouveauFichierRelatif,
                                       uint32_t AGenre) = 0;
  // 7. Marks the row as having no content (size 0, no checksum).
  virtual void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) = 0;
  // 8. Deletes the file, then the row. A file already gone is accepted only
  // with AAccepteFichierPhysiqueAbsent.
  virtual void SupprimerFichier(uint32_t ANumeroFichierExterne,
                                bool AAccepteFichierPhysiqueAbsent) = 0;
  // 9. Deletes the row's file only; false for a missing row or a refused deletion.
  virtual bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) = 0;
  // 10. Deletes the row only.
  virtual void SupprimerArticle(uint32_t ANumeroFichierExterne) = 0;
  // 11. In the folders of the kinds kept in step that purge their obsolete files,
  // deletes every file that no row describes and the folders left empty.
  virtual void SupprimerFichiersObsoletes() = 0;
  // 12. Drops the copies kept to undo unfinished changes.
  virtual void SupprimerRollBackInformations() = 0;
  // 13. Restores the files from those copies, then drops them.
  virtual void RollBack() = 0;
  // 14. The row's whole file, checked against its size and checksum.
  virtual void GetStreamFichier(uint32_t ANumeroFichierExterne,
                                std::unique_ptr<TMemoryStream>& AStream) = 0;
  // 15. Nothing to do on this side.
  virtual void SynchroniserAvecFichierPhysique() = 0;
};

}  // namespace calvane
