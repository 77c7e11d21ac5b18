#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace calvane {

// A time zone of the machine's zone database (/usr/share/zoneinfo), named by its IANA name.
// Times are counted in seconds from 1 January 1970: UTC seconds, or local wall-clock seconds
// counted the same way as if the local clock were UTC. Plain value; any thread.
class TFuseauHoraire {
 public:
  // The machine's current zone: the one TZ names (a leading ":" allowed), else the one
  // /etc/localtime designates, else UTC. Read again at each call. Raises EErreurPlateforme
  // naming the zone when the database does not know it.
  static TFuseauHoraire Courant();
  // Raises EErreurPlateforme naming the zone when the database does not know it.
  static TFuseauHoraire DeNom(const std::string& ANom);

  TFuseauHoraire(const TFuseauHoraire&);
  TFuseauHoraire& operator=(const TFuseauHoraire&);
  ~TFuseauHoraire();

  // The IANA name ("Europe/Paris").
  const std::string& Nom() const { return FNom; }
  // The UTC time of a local time; false for a local time that the zone skips (the spring
  // gap). A local time that occurs twice (the autumn hour) takes the earlier offset, so the
  // first of the two instants.
  bool LocalEnUtc(int64_t ALocal, int64_t& AUtc) const;
  int64_t UtcEnLocal(int64_t AUtc) const;

 private:
  struct TZone;
  TFuseauHoraire(std::string ANom, std::shared_ptr<const TZone> AZone);

  std::string FNom;
  std::shared_ptr<const TZone> FZone;
};

}  // namespace calvane
