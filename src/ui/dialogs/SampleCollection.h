#pragma once

#include <QString>

// The sample collection of 300 coins in the user's data folder, made on first use
// (the same one scripts/run opens). Its path; empty when it could not be made.
QString SampleCollectionPath();
