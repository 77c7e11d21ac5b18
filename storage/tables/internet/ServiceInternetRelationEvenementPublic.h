#pragma once

// The links between the web agenda's events and their publics: declared with the events'
// service.

#include "storage/tables/internet/ServiceInternetEvenement.h"
