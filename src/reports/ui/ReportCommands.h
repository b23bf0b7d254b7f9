#pragma once

class CommandRegistry;

// The report windows of the main window's command table.
void registerReportCommands(CommandRegistry& registry);
