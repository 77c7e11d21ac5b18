#pragma once

// The exceptions that the server catches and cannot show anybody, written to their own
// periodic journal. Writing never fails its caller.

#include <exception>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TJournalHttpPeriodiqueSimple;

struct IJournalException : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AA009529-7876-4650-8E30-83E513151E9A}");
  // "[context][class][address] message".
  virtual void JournaliserException(const std::exception& AErreur,
                                    const std::string& AContexte) = 0;
  // "[text1] text2".
  virtual void JournaliserTexte(const std::string& ATexte1, const std::string& ATexte2) = 0;
};

class TJournalException : public TObjetInterfacable, public virtual IJournalException {
  CALVANE_CLASSE(TJournalException, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournalException)

 public:
  static constexpr const char* kNom = "JournalExceptions";

  // The journal's files go to ADossier + "JournalExceptions/".
  explicit TJournalException(const std::string& ADossier);
  ~TJournalException() override;

  void JournaliserException(const std::exception& AErreur, const std::string& AContexte) override;
  void JournaliserTexte(const std::string& ATexte1, const std::string& ATexte2) override;

  // The line written for an exception.
  static std::string Ligne(const std::exception& AErreur, const std::string& AContexte);

 private:
  void Ecrire(const std::string& ALigne);

  TRef<TJournalHttpPeriodiqueSimple> FJournal;
};

}  // namespace calvane
