#pragma once

class CContinentsDb;
class CFlagsDb;

// The continent and flag tables that the whole program shares.
CContinentsDb& SharedContinentsDb();
CFlagsDb& SharedFlagsDb();

// Lets countries find their flag numbers and items their continents in the shared
// tables. Called once by each program before documents are loaded.
void InstallBrowseDatabases();
