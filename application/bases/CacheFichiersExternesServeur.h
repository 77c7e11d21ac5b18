#pragma once

// The server's copy of the external files of its bases: each base made by the
// server gets its cache, started once the base is read and stopped when it
// closes; the base's external-file service works on the server's copies; the
// web spaces reach the cache of the base they show.

#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "http/espaces/I_GestionnaireCacheFichiersExternes.h"

namespace calvane {

class TBaseXi;
class TRuzBase;

// Gives the base its cache, kept in the base's registry, and has it follow the image's reads.
void InstallerCacheFichiersExternes(TBaseXi& ABase, TRuzBase& AImage);

// The cache's journal as the user's session setting asks for it (its text, as
// "Analyse=1,TacheDeFond=2"); null when both levels are 0.
TRef<IJournauxEvenements> OuvrirJournalCacheFichiersExternes(const std::string& ANomBase,
                                                             const std::string& AReglage);

// Registers the maker of the external-file service of a server's base.
void EnregistrerFabriqueServiceFichierExterne();

// What the web spaces are given as the cache: the cache of the base the server shows, found
// at each call.
class TCacheFichiersExternesBaseAffichee : public TObjetInterfacable,
                                           public virtual IGestionnaireCacheFichiersExternes {
  CALVANE_CLASSE(TCacheFichiersExternesBaseAffichee, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireCacheFichiersExternes)

 public:
  void SurReceptionFlux(uint32_t AIdent, const std::string& AGuidSession,
                        TypeCompteRenduActionFichierExterne ACompteRendu,
                        const std::vector<uint8_t>& AFlux) override;
  void ChangerPriorite(uint32_t ANumeroFichier, uint32_t APriorite) override;
  bool JournalActif() override;
  void DeclencherJournal() override;
};

}  // namespace calvane
