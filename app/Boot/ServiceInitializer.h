#pragma once

/// Creates the services that live outside the scenes, once in a run. Each keeps itself in its static instance.
namespace Vektal::ServiceInitializer {

/// Before the first scene. The order is that of their dependencies.
void Initialize();
/// For what needs the first scene to be there, in any order.
void InitializeAfterFirstScene();

} // namespace Vektal::ServiceInitializer
